#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.hpp"
#include "engine/options.hpp"
#include "harness/recorders.hpp"
#include "harness/temp_directory.hpp"
#include "platform/video/bitmap.hpp"

namespace harness {

using engine::Millis;
using engine::Thing;
using engine::Vec2;

/// What the next start goes by.
struct Setup {
    engine::Options options{.platform = "Linux", .model = "Desktop", .language = "en"};
    std::uint64_t seed = 1;
    /// The device's clock at the start. It runs on with game time, and a change takes effect at once.
    std::chrono::seconds now{1'700'000'000};
    std::chrono::milliseconds http_timeout = platform::HttpSettings{}.timeout;
    std::function<void(std::string_view line)> console;
    /// Pictures are decoded in the background as soon as they are asked for, as in a window, rather than
    /// when a picture of the screen is asked for.
    bool decode_ahead = false;
};

/// The engine on the real platform layer, but with no window and no sound card, on its own clock and as fast
/// as the processor allows. Nothing is decoded or drawn until a picture of the screen is asked for.
///
/// Wherever a thing is named by `what`, that is its whole text, its sheet, or the end of its picture's path
/// ("start_btn.png", "btn/start_btn.png", "images/btn/start_btn.png"; in any locale).
class Rig {
public:
    Setup setup;

    Rig();
    virtual ~Rig();

    /// Ends the last start, if any, as a kill would, and starts afresh on the same documents.
    virtual void start();
    /// `setup.options.documents`; left empty, that becomes a temporary directory.
    const std::filesystem::path& documents();

    engine::Engine& engine();
    RecordingDevice& device();

    /// Runs whole frames for at least that long. Before each, requests under way are left to finish, so a
    /// reply always comes on the next frame. No frame runs once the game has exited.
    void wait(Millis time);
    /// False when the limit came first.
    [[nodiscard]] bool wait_until(const std::function<bool()>& done, Millis limit = std::chrono::seconds{30});
    /// One frame, with no regard for the network.
    void step();

    // These three take effect on the next frame; the gestures below run the frames they need.
    void press(Vec2 at) { engine().touch(engine::Phase::began, at); }
    void move(Vec2 to) { engine().touch(engine::Phase::moved, to); }
    void release(Vec2 at) { engine().touch(engine::Phase::ended, at); }
    void tap(Vec2 at);
    /// Taps the middle of it, through real hit testing: whatever lies over it gets the tap.
    void tap(std::string_view what) { tap(locate(what).box.center()); }
    /// Rests at the end, so that nothing is flung.
    void drag(Vec2 from, Vec2 to, Millis time = Millis{200});

    void press_back();
    void suspend() { engine().system(engine::SystemEvent::suspend); }
    void resume() { engine().system(engine::SystemEvent::resume); }
    /// Presses a button, counted from 1, of the open native alert. Throws when there is no such button.
    void answer(int button);
    /// Throws on a platform without a bridge.
    void bridge(std::string json);

    std::vector<Thing> screen() { return engine().display.things(); }
    std::vector<std::string> texts();
    /// Back to front.
    std::vector<Thing> find_all(std::string_view what);
    bool shows(std::string_view what) { return !find_all(what).empty(); }
    /// The frontmost. Throws, listing the screen, when there is none.
    Thing locate(std::string_view what);

    /// What the window would show. A picture whose pixels are broken is named, as an error, and left blank.
    platform::Bitmap capture();
    void shot(const std::filesystem::path& file);

    /// Since they were last taken.
    Events take_events() { return std::exchange(events_, {}); }
    /// The details of the events of one kind; the others stay.
    std::vector<std::string> take_events(Event::Kind kind);
    /// What has escaped from callbacks since this was last asked, through all starts. Closes their alert.
    std::vector<std::string> take_errors();

private:
    struct Machine;

    Machine& machine();
    void deliver();
    void collect_error_alerts();

    std::optional<TempDirectory> scratch_;
    Events events_;
    std::vector<std::string> errors_;
    std::unique_ptr<Machine> machine_;
};

}  // namespace harness
