#pragma once

// The whole engine in one include.

#include <cstdint>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/listeners.hpp"
#include "engine/core/random.hpp"
#include "engine/device/device.hpp"
#include "engine/display/display.hpp"
#include "engine/files.hpp"
#include "engine/motion/timers.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/net/http.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scenes.hpp"
#include "engine/sprites/sprite.hpp"
#include "engine/sprites/sprite_factory.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/controls.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace engine {

// What the platform provides. All of it outlives the Engine.
struct Backends {
    Graphics& graphics;
    Speaker& speaker;
    Http& http;
    Device& device;
    const Files& files;
};

enum class SystemEvent { suspend, resume };
enum class Key { back };

struct KeyEvent {
    Key key = Key::back;
    bool up = false;
};

// Every service, and the fixed frame that drives them. One thread; nothing is global, so several may coexist.
struct Engine {
    Engine(const Backends& backends, Vec2 content_size, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Input waits for the next frame, so a press shorter than a frame is not lost. Positions are in content
    // units; a positive wheel scrolls towards the start.
    void touch(Phase phase, Vec2 position);
    void wheel(Vec2 position, double notches);
    // These two are delivered at once: no frame may follow a suspension.
    void key(Key key, bool up) { keys.emit({key, up}); }
    void system(SystemEvent event) { system_events.emit(event); }

    // One frame: input, replies, timers, tweens, sprite frames, the physics step, the frame listeners.
    // Throws `Halted` at its end once something required has failed, and at once from then on.
    void step();
    // Runs the frames that `elapsed` of real time owes, but only a few after a stall. Returns how far real
    // time has got towards the next frame, for Display::draw_list.
    double advance(Millis elapsed);

    Graphics& graphics;
    Http& http;
    Device& device;
    const Files& files;

    Clock clock;
    Errors errors;
    Random random;
    Audio audio;
    Physics physics;
    Sprites sprites;
    Display display;
    Timers timers;
    Tweens tweens;
    Scenes scenes;

    // `frames.add([&] { ... })` returns a Listener; clock.now() is the frame's time.
    Listeners<> frames;
    Listeners<SystemEvent> system_events;
    Listeners<KeyEvent> keys;

private:
    std::vector<Callback> input_;
    Millis owed_{0};
};

}  // namespace engine
