#include "engine/engine.hpp"

#include <algorithm>

namespace engine {

// After a stall the game slows down for a moment; it does not race through what the player never saw.
constexpr int most_frames_owed = 5;

Engine::Engine(const Backends& backends, Vec2 content_size, std::uint64_t seed)
    : graphics(backends.graphics),
      http(backends.http),
      device(backends.device),
      files(backends.files),
      random(seed),
      audio(backends.speaker),
      physics(errors),
      sprites(backends.graphics, files),
      display(content_size, backends.graphics, files, errors),
      timers(clock, errors),
      tweens(clock, errors),
      scenes(display.stage(), timers, tweens, errors),
      frames(errors),
      system_events(errors),
      keys(errors) {}

void Engine::touch(Phase phase, Vec2 position) {
    input_.emplace_back([=, this] { display.dispatch({phase, position}); });
}

void Engine::wheel(Vec2 position, double notches) {
    input_.emplace_back([=, this] { display.dispatch_wheel(position, notches); });
}

void Engine::step() {
    errors.check();
    // Input and replies came since the last frame, so what they start counts from that frame's time.
    display.begin_frame();
    for (const Callback& event : std::exchange(input_, {})) event();
    errors.guard([this] { device.deliver(); });
    errors.guard([this] { http.deliver(); });

    clock.tick();
    timers.fire_due();
    tweens.advance();
    display.animate();
    physics.step();
    frames.emit();
    errors.guard([this] { audio.advance(frame_time); });
    errors.check();
}

double Engine::advance(Millis elapsed) {
    constexpr Millis rounding{1e-6};
    owed_ = std::min(owed_ + elapsed, most_frames_owed * frame_time);
    for (; owed_ + rounding >= frame_time; owed_ -= frame_time) step();
    return std::max(owed_ / frame_time, 0.0);
}

}  // namespace engine
