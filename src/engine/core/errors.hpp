#pragma once

#include <functional>
#include <string>

namespace engine {

using Callback = std::function<void()>;

// Every callback of the game is run through guard(): what it throws goes to the handler, and the frame goes
// on.
class Errors {
public:
    using Handler = std::function<void(const std::string& message)>;

    // Until there is a handler, and for whatever the handler itself throws, the message goes to the console.
    void on_error(Handler handler) { handler_ = std::move(handler); }

    template <typename Function>
    void guard(Function&& function) noexcept {
        try {
            function();
        } catch (...) {
            report_current_exception();
        }
    }

private:
    void report_current_exception() noexcept;

    Handler handler_;
};

}  // namespace engine
