#include "platform/main_loop.hpp"

#include <SDL.h>

#include <thread>

#include "engine/engine.hpp"
#include "platform/device/stand_in_device.hpp"
#include "platform/end_requests.hpp"
#include "platform/video/window.hpp"

namespace platform {
namespace {

using engine::Phase;
using Clock = std::chrono::steady_clock;

// Frames are paced by hand where the display does not do it, a shade fast so as not to fight one that does.
constexpr double pace = 0.99;
// How long a suspended game sleeps at a time, waiting for its window or a signal to end.
constexpr int suspended_wake_ms = 100;

/// Turns the desktop's events into a phone's.
class Input {
public:
    Input(engine::Engine& engine, Window& window, engine::Speaker& speaker)
        : engine_(engine), window_(window), speaker_(speaker) {}

    bool closed() const { return closed_; }
    bool suspended() const { return suspended_; }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: on_button(event.button); break;
            case SDL_MOUSEMOTION: on_motion(event.motion); break;
            case SDL_MOUSEWHEEL: engine_.wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: on_key(event.key); break;
            case SDL_WINDOWEVENT: on_window(event.window); break;
        }
    }

private:
    /// The game knows one finger, which the pointer and the space bar share.
    enum class Finger { lifted, pointer, space };

    void touch(Finger finger, bool down, engine::Vec2 position) {
        if (finger_ != (down ? Finger::lifted : finger)) return;
        if (down && !engine_.display.bounds().contains(position)) return;
        finger_ = down ? finger : Finger::lifted;
        engine_.touch(down ? Phase::began : Phase::ended, position);
    }

    void on_button(const SDL_MouseButtonEvent& event) {
        pointer_ = window_.to_content(event.x, event.y);
        if (event.button == SDL_BUTTON_LEFT) touch(Finger::pointer, event.state == SDL_PRESSED, pointer_);
    }

    void on_motion(const SDL_MouseMotionEvent& event) {
        pointer_ = window_.to_content(event.x, event.y);
        if (finger_ == Finger::pointer) engine_.touch(Phase::moved, pointer_);
    }

    void on_key(const SDL_KeyboardEvent& event) {
        if (event.repeat) return;
        const bool down = event.state == SDL_PRESSED;
        if (event.keysym.sym == SDLK_SPACE) touch(Finger::space, down, {1, engine_.display.center().y});
        if (event.keysym.sym == SDLK_ESCAPE) engine_.key(engine::Key::back, !down);
        if (down && toggles_fullscreen(event.keysym)) toggle_fullscreen();
    }

    static bool toggles_fullscreen(const SDL_Keysym& key) {
        return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
    }

    // A finger that is down stays on the same spot of the game, so that its tap still counts.
    void toggle_fullscreen() {
        window_.toggle_fullscreen();
        if (finger_ != Finger::pointer) return;
        // Motion that came in meanwhile was measured in the window as it was.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_MOUSEMOTION);
        window_.point_at(pointer_);
    }

    void on_window(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) set_suspended(true);
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
            set_suspended(false);
    }

    void set_suspended(bool suspended) {
        if (std::exchange(suspended_, suspended) == suspended) return;
        if (std::exchange(finger_, Finger::lifted) != Finger::lifted)
            engine_.touch(Phase::cancelled, pointer_);
        speaker_.set_suspended(suspended);
        engine_.system(suspended ? engine::SystemEvent::suspend : engine::SystemEvent::resume);
    }

    engine::Engine& engine_;
    Window& window_;
    engine::Speaker& speaker_;
    engine::Vec2 pointer_;
    Finger finger_ = Finger::lifted;
    bool closed_ = false, suspended_ = false;
};

}  // namespace

void run_main_loop(engine::Engine& engine, Window& window, engine::Speaker& speaker,
                   const StandInDevice& device) {
    Input input{engine, window, speaker};
    auto last_frame = Clock::now(), next_frame = last_frame;

    while (!input.closed() && !device.has_exited() && !end_requested()) {
        if (input.suspended()) {
            // A signal wakes some thread of the game's, not necessarily this one.
            SDL_WaitEventTimeout(nullptr, suspended_wake_ms);
            last_frame = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event);
        if (input.suspended()) continue;

        const auto now = Clock::now();
        const double between = engine.advance(now - std::exchange(last_frame, now));
        engine.errors.guard([&] {
            window.draw(engine.display.draw_list(between));
            window.present();
        });

        const auto period = std::chrono::duration_cast<Clock::duration>(window.refresh_period() * pace);
        next_frame = std::max(next_frame + period, Clock::now());
        std::this_thread::sleep_until(next_frame);
    }
}

}  // namespace platform
