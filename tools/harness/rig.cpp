/*
 * Drives the engine frame by frame without a window. Each start builds a new `Machine`, which
 * holds the backends and the engine, while the setup, the documents and the gathered errors live
 * on in the `Rig`. Gestures and waits all come down to `step`, and native alerts and bridge events
 * are handed over through `deliver`. Errors arrive by two ways, the engine's error callback and
 * alerts with a certain title, and both end in `errors_`.
 */
#include "harness/rig.hpp"

#include <algorithm>
#include <cmath>

#include "config.hpp"
#include "platform/command_line.hpp"
#include "platform/video/gallery.hpp"
#include "platform/video/png.hpp"
#include "platform/video/window.hpp"

namespace harness {
namespace {

using namespace std::chrono_literals;

// An alert with exactly this title counts as an error in `collect_error_alerts`; any other belongs
// to the game.
constexpr std::string_view error_title = "Zephra ninja";
constexpr auto rest_after_drag = 200ms;

int frames_in(Millis time) {
    constexpr double rounding = 1e-6;
    return static_cast<int>(std::ceil(time / engine::frame_time - rounding));
}

// Text, sheet and whole path have to match exactly; failing that, the end of the picture's path is
// compared.
bool is_named(const Thing& thing, std::string_view what) {
    if (thing.text == what || thing.sheet == what || thing.image == what) return true;
    // A locale's folder comes right after this one.
    constexpr std::string_view pictures = "images/";
    if (what.starts_with(pictures)) {
        // "images/btn/start_btn.png" has 24 characters and finds "images/en_US/btn/start_btn.png",
        // which has 30 and an underscore at index 9. The length is compared first, so that index
        // exists when it is read.
        constexpr std::size_t locale_length = std::string_view{"en_US/"}.size();
        if (thing.image.size() != what.size() + locale_length || thing.image[pictures.size() + 2] != '_')
            return false;
        what.remove_prefix(pictures.size());
    }
    // The slash makes the match begin at a whole path component: "btn.png" does not find
    // "start_btn.png".
    return thing.image.ends_with("/" + std::string{what});
}

}  // namespace

// The order of the members matters. They are built from top to bottom and destroyed in reverse,
// and later ones are given earlier ones: the files go to the gallery, speaker and device, and all
// the backends to the engine.
struct Rig::Machine {
    Machine(const Setup& setup, Events& events)
        : content(zephra::content_for(setup.options)),
          files(platform::open_directories(setup.options)),
          gallery(files, setup.decode_ahead ? platform::Gallery::Decoding::ahead
                                            : platform::Gallery::Decoding::when_drawn),
          speaker(files, events),
          http({.ca_file = setup.options.ca_file, .timeout = setup.http_timeout}, events),
          device(setup.options, files, events),
          engine({gallery, speaker, http, device, files}, content.size, setup.seed) {}

    platform::Content content;
    engine::Files files;
    platform::Gallery gallery;
    RecordingSpeaker speaker;
    RecordingHttp http;
    RecordingDevice device;
    engine::Engine engine;
    // Empty until the first `capture`, then kept until the next start.
    std::optional<platform::Window> window;
};

Rig::Rig() = default;

Rig::~Rig() = default;

void Rig::start() {
    if (machine_) {
        // Both lines need the old machine: its unread error alerts would be lost with it, and its
        // time is carried over so that the device's clock does not jump back at a restart.
        collect_error_alerts();
        setup.now = device().now();
        machine_.reset();
    }
    events_.clear();
    // Called for its effect: it fills in an empty documents path before the machine is built from
    // the options.
    documents();
    machine_ = std::make_unique<Machine>(setup, events_);
    device().console = setup.console;
    // Reads `setup.now` at every call and adds the engine's time in whole seconds, so 2.9 seconds
    // of play add 2. It reaches the engine through `machine_`, which is set by now.
    device().clock = [this] {
        return setup.now + std::chrono::floor<std::chrono::seconds>(engine().clock.now());
    };
    engine().errors.on_error([this](const std::string& message) { errors_.push_back(message); });
}

const std::filesystem::path& Rig::documents() {
    // The new path is stored in the options, so later starts find the same directory. Clearing the
    // option again makes another one, and the former is deleted with all that is in it.
    if (setup.options.documents.empty()) setup.options.documents = scratch_.emplace().path();
    return setup.options.documents;
}

Rig::Machine& Rig::machine() {
    if (!machine_) throw std::logic_error{"nothing has been started"};
    return *machine_;
}

engine::Engine& Rig::engine() {
    return machine().engine;
}

RecordingDevice& Rig::device() {
    return machine().device;
}

void Rig::wait(Millis time) {
    // Done once outside the loop as well, so that even a wait of zero lets requests finish.
    machine().http.finish_requests();
    for (int frames = frames_in(time); frames > 0; --frames) {
        machine().http.finish_requests();
        step();
    }
}

bool Rig::wait_until(const std::function<bool()>& done, Millis limit) {
    // The condition is tested before the first frame and once more after the last, so a limit of
    // zero still tests it once.
    for (int frames = frames_in(limit); !done(); --frames) {
        if (frames <= 0) return false;
        wait(engine::frame_time);
    }
    return true;
}

void Rig::step() {
    if (!device().has_exited()) engine().step();
}

// Press and release get a frame each, so the engine steps once while the finger is down.
void Rig::tap(Vec2 at) {
    press(at);
    step();
    release(at);
    step();
}

void Rig::drag(Vec2 from, Vec2 to, Millis time) {
    press(from);
    step();
    // At least one move is made, even for a time of zero.
    const int frames = std::max(frames_in(time), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // From 0 to 100 in four frames, the finger is at 25, 50, 75 and 100: the last move reaches
        // `to`.
        move(from + (to - from) * frame / frames);
        step();
    }
    // The finger is still down during this rest, and `wait` lets requests finish, which the steps
    // above do not.
    wait(rest_after_drag);
    release(to);
    step();
}

void Rig::press_back() {
    engine().key(engine::Key::back, false);
    engine().key(engine::Key::back, true);
}

void Rig::answer(int button) {
    const engine::Alert* alert = device().open_alert();
    if (!alert) throw std::runtime_error{"no alert is open"};
    // Button 0 is refused here; `collect_error_alerts` uses it to close an alert without choosing
    // a button.
    if (button < 1 || button > std::ssize(alert->buttons))
        throw std::runtime_error{"the alert has no such button"};
    device().answer_alert(button);
    deliver();
}

void Rig::bridge(std::string json) {
    if (!device().bridge()) throw std::runtime_error{"this platform has no bridge"};
    device().send_bridge_event(std::move(json));
    deliver();
}

// Callbacks run inside the engine's error guard, as their errors are to be gathered rather than
// thrown at the caller.
void Rig::deliver() {
    engine().errors.guard([this] { device().deliver(); });
}

std::vector<std::string> Rig::texts() {
    std::vector<std::string> all;
    for (Thing& thing : screen()) {
        if (!thing.text.empty()) all.push_back(std::move(thing.text));
    }
    return all;
}

std::vector<Thing> Rig::find_all(std::string_view what) {
    auto things = screen();
    // An empty name finds nothing; without this test it would equal the empty text of every
    // picture.
    std::erase_if(things, [what](const Thing& thing) { return what.empty() || !is_named(thing, what); });
    return things;
}

Thing Rig::locate(std::string_view what) {
    // The list runs from back to front, so its last entry is the frontmost.
    if (const auto found = find_all(what); !found.empty()) return found.back();

    std::string complaint = "\"" + std::string{what} + "\" is not on the screen, which shows:";
    for (const Thing& thing : screen()) complaint += " [" + thing.image + thing.text + thing.sheet + "]";
    throw std::runtime_error{complaint};
}

platform::Bitmap Rig::capture() {
    // The window takes the screen size from the options when it is made, so a later change of that
    // option shows only after the next start.
    auto& window = machine().window;
    if (!window)
        window.emplace(platform::Window::Place::offscreen, zephra::game_title,
                       platform::WindowState{setup.options.screen}, machine().content);
    // As in the window: a picture whose pixels are broken is named, and the screen is drawn without it.
    engine().errors.guard([&] { window->draw(engine().display.draw_list()); });
    return window->capture();
}

void Rig::shot(const std::filesystem::path& file) {
    platform::save_png(capture(), file);
}

std::vector<std::string> Rig::take_events(Event::Kind kind) {
    std::vector<std::string> details;
    for (const Event& event : events_) {
        if (event.kind == kind) details.push_back(event.detail);
    }
    std::erase_if(events_, [kind](const Event& event) { return event.kind == kind; });
    return details;
}

std::vector<std::string> Rig::take_errors() {
    // Can be called before the first start, when there is no machine to ask.
    if (machine_) collect_error_alerts();
    return std::exchange(errors_, {});
}

// Only the open alert can be answered, so alerts are closed one by one until no error is left.
// With a game alert open and an error behind it, the first round closes the game's alert
// unrecorded and the second records the error.
void Rig::collect_error_alerts() {
    const auto is_error = [](const engine::Alert& alert) { return alert.title == error_title; };
    // One may be waiting behind an alert that the game asked for.
    while (std::ranges::any_of(device().alerts(), is_error)) {
        if (is_error(*device().open_alert())) errors_.push_back(device().open_alert()->message);
        device().answer_alert(0);
        deliver();
    }
}

}  // namespace harness
