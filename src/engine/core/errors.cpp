#include "engine/core/errors.hpp"

#include <cstdio>
#include <exception>

namespace engine {

static std::string current_message() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

static void print(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
}

void Errors::report_current_exception() noexcept {
    const std::string message = current_message();
    if (!handler_) return print(message);
    try {
        Handler{handler_}(message);  // a copy, as the handler may replace itself
    } catch (...) {
        print(message);
        print(current_message());
    }
}

void Errors::halt_on_current_exception() noexcept {
    if (!halted_) halted_ = current_message();
}

}  // namespace engine
