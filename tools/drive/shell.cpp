/*
 * Reads commands line by line, carries them out on the harness and writes one JSON answer for
 * each. The first word is looked up among the actions, which take arguments and answer with an
 * empty object, and then among the questions, which take none and answer with data. A faulty
 * command is answered with an error and the loop goes on; only the end of the game or of the input
 * stops it.
 */
#include "drive/shell.hpp"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/state.hpp"

namespace drive {
namespace {

using harness::Millis;
using nlohmann::json;

constexpr Millis longest_wait = std::chrono::hours{24 * 30};
// In the order of Event::Kind.
constexpr std::array event_kinds{"sound", "alert", "notification", "vibrate",
                                 "url",   "http",  "bridge",       "exit"};

/// What follows a command's name. Each way of reading it throws unless that is all there is.
class Arguments {
public:
    // Holds the stream by reference, with the command's name already read from it.
    explicit Arguments(std::istream& words) : words_(words) {}

    void none() {
        // Asks for the end of the stream and not for its success: once the last word has been read
        // to the end, skipping spaces may fail, and that is no error.
        if (!(words_ >> std::ws).eof()) throw std::runtime_error{"too many arguments"};
    }

    template <class T>
    T one() {
        const T value = next<T>();
        none();
        return value;
    }

    harness::Vec2 point() {
        // For "press 10 20 30", x takes 10 and one() takes 20, then throws over the 30 left
        // behind.
        const double x = next<double>();
        return {x, one<double>()};
    }

    std::string rest() {
        std::string text;
        if (!std::getline(words_ >> std::ws, text)) throw std::runtime_error{"an argument is missing"};
        // Spaces inside the text stay, so a file name may contain them, while trailing ones and
        // the carriage return of a Windows line go. The text starts with a visible character, so
        // something is left.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

private:
    template <class T>
    T next() {
        T value{};
        if (!(words_ >> value)) throw std::runtime_error{"an argument is missing or is no number"};
        return value;
    }

    std::istream& words_;
};

json describe(const harness::Thing& thing) {
    const engine::Rect& box = thing.box;
    json entry{{"box", {box.left(), box.top(), box.right(), box.bottom()}}, {"alpha", thing.alpha}};
    // An image goes before a sheet, and what has neither is described by its text, even if that is
    // empty.
    if (!thing.image.empty()) {
        entry["image"] = thing.image;
    } else if (!thing.sheet.empty()) {
        entry.update({{"sheet", thing.sheet}, {"set", thing.set}});
    } else {
        entry["text"] = thing.text;
    }
    return entry;
}

json describe(const harness::Event& event) {
    // at() throws for a kind beyond the table, where an index would read past its end.
    return {{"kind", event_kinds.at(static_cast<std::size_t>(event.kind))}, {"detail", event.detail}};
}

json describe_all(const char* name, const auto& items) {
    // Made an array from the start, so that no items give [] and not null.
    json list = json::array();
    for (const auto& item : items) list.push_back(describe(item));
    return {{name, list}};
}

class Shell {
public:
    explicit Shell(harness::Harness& harness) : harness_(harness) {}

    json answer(const std::string& line) {
        std::istringstream words{line};
        std::string name;
        words >> name;
        Arguments arguments{words};
        try {
            if (const auto action = actions_.find(name); action != actions_.end()) {
                action->second(arguments);
                return json::object();
            }
            const auto question = questions_.find(name);
            // An empty line ends up here too, with an empty name, and so still gets its one
            // answer.
            if (question == questions_.end()) return {{"error", "unknown command \"" + name + "\""}};
            arguments.none();
            return question->second();
        } catch (const engine::Halted&) {
            throw;  // the game is over, not the command
        } catch (const std::exception& error) {
            return {{"error", name + ": " + error.what()}};
        }
    }

private:
    // What one wait overshoots by is taken from the next, so that many short ones add up to a long one.
    void wait(Millis time) {
        if (time < Millis::zero() || time > longest_wait)
            throw std::runtime_error{"the time is out of range"};
        // asked_ is the sum of all waits, a point on the engine's clock. If a wait of 10 ms stops
        // at 16, the next 10 ms makes asked_ 20 and only 4 are requested.
        asked_ += time;
        harness_.wait(asked_ - harness_.engine().clock.now());
    }

    void key(const std::string& name) {
        if (name != "back") throw std::runtime_error{"the only key is back"};
        harness_.press_back();
    }

    void bridge(const std::string& event) {
        // Checked here, so that malformed text is reported to the sender and does not reach the
        // game.
        if (!json::accept(event)) throw std::runtime_error{"the event is no JSON"};
        harness_.bridge(event);
    }

    harness::Harness& harness_;
    Millis asked_{};

    // The functions capture this, so they work on the shell they were made in; a copy's would
    // still act on the first.
    const std::map<std::string, std::function<void(Arguments&)>> actions_{
        {"wait", [this](Arguments& given) { wait(Millis{given.one<double>()}); }},
        {"press", [this](Arguments& given) { harness_.press(given.point()); }},
        {"move", [this](Arguments& given) { harness_.move(given.point()); }},
        {"release", [this](Arguments& given) { harness_.release(given.point()); }},
        {"key", [this](Arguments& given) { key(given.rest()); }},
        {"suspend", [this](Arguments& given) { given.none(), harness_.suspend(); }},
        {"resume", [this](Arguments& given) { given.none(), harness_.resume(); }},
        {"answer", [this](Arguments& given) { harness_.answer(given.one<int>()); }},
        {"bridge", [this](Arguments& given) { bridge(given.rest()); }},
        {"shot", [this](Arguments& given) { harness_.shot(given.rest()); }},
    };
    const std::map<std::string, std::function<json()>> questions_{
        {"screen", [this] { return describe_all("things", harness_.screen()); }},
        {"events", [this] { return describe_all("events", harness_.take_events()); }},
        {"state", [this] { return describe_state(harness_.game()); }},
    };
};

}  // namespace

void run_shell(harness::Harness& harness, std::istream& input, std::ostream& output) {
    Shell shell{harness};
    for (std::string line; std::getline(input, line);) {
        // Written without indentation, so an answer stays on one line. Bytes that are not valid
        // UTF-8 are replaced, where the default would throw, and endl flushes so that a program at
        // the other end of a pipe is not left waiting.
        output << shell.answer(line).dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace drive
