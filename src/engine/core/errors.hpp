#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

using Callback = std::function<void()>;

// Out of Engine::step, once something that the game cannot go on without has failed. Its message is that of
// the failure. The game is over then: whoever runs it ends it as a start that failed.
struct Halted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every callback of the game is run through guard(): what it throws goes to the handler, and the frame goes
// on.
class Errors {
public:
    using Handler = std::function<void(const std::string& message)>;

    // Until there is a handler, and for whatever the handler itself throws, the message goes to the console.
    void on_error(Handler handler) { handler_ = std::move(handler); }

    template <typename Function>
    void guard(Function&& function) noexcept {
        run(function, &Errors::report_current_exception);
    }

    // For work that leaves the game unplayable if it stops half way, such as building a scene. What it
    // throws goes to no handler: from then on check() throws it as `Halted`. A guard() inside catches first.
    template <typename Function>
    void require(Function&& function) noexcept {
        run(function, &Errors::halt_on_current_exception);
    }

    // Throws `Halted`, with the first failure's message, once something required has failed.
    void check() const {
        if (halted_) throw Halted{*halted_};
    }

    // Inside a catch block: hands what was caught to the handler, as guard() does.
    void report_current_exception() noexcept;

private:
    template <typename Function>
    void run(Function& function, void (Errors::*on_failure)() noexcept) noexcept {
        try {
            function();
        } catch (...) {
            (this->*on_failure)();
        }
    }

    void halt_on_current_exception() noexcept;

    Handler handler_;
    std::optional<std::string> halted_;
};

}  // namespace engine
