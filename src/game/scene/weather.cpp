/*
 * Drives the rain and the beach waves from repeating timers. Rain flashes three sheets in turn;
 * each wave image rises from below the screen while it runs sideways, sinks again and returns to a
 * random start. The state lives in game.weather, which timer and tween callbacks refer to, so it
 * must stay in place while they can run. create_weather() comes first, but after the backgrounds,
 * since the waves hang in the beach scenery.
 */
#include "game/scene/weather.hpp"

#include "app/audio.hpp"
#include "game/scene/backgrounds.hpp"

namespace zephra {

namespace {

constexpr auto fade_time = 50ms;
constexpr auto swell_time = 800ms;

struct Wave {
    engine::Image image;
    Effect Sounds::*sound = nullptr;
    double crest_y = 0;
    int leftmost_start = 0, rightmost_start = 0;
    engine::Timer timer;
};

void rest(Game& game, const Wave& wave) {
    wave.image.move_to(game.random.between(wave.leftmost_start, wave.rightmost_start), H);
}

// Three tweens share the image: a sideways run of 1200 units over 1600 ms, a rise of 800 ms to the
// crest and a fall of 800 ms. A wave's period must stay above 1600 ms, or a new roll would begin
// before rest() has put the image back; the shortest in use is 1900 ms.
void roll(Game& game, const Wave& wave) {
    play_sound(game, game.snd.*wave.sound);
    game.tweens.to(wave.image,
                   {.x = 1200, .delta = true, .time = 2 * swell_time, .then = [&] { rest(game, wave); }});
    game.tweens.to(wave.image, {.y = wave.crest_y, .scale = 1.5, .time = swell_time, .ease = Ease::out_quad});
    game.tweens.to(wave.image,
                   {.y = H, .scale = 1, .delay = swell_time, .time = swell_time, .ease = Ease::in_quad});
}

void start_wave(Game& game, Wave& wave, Millis period) {
    game.tweens.to(wave.image, {.alpha = 1, .time = fade_time});
    wave.timer.cancel();
    wave.timer = game.timers.every(period, [&] { roll(game, wave); });
}

// One that is rolling finishes unseen.
void stop_wave(Game& game, const Wave& wave) {
    wave.timer.cancel();
    game.tweens.to(wave.image, {.alpha = 0, .time = fade_time});
}

// The sheet reaches 0.7 at 50 ms, holds until 150 ms and is gone at 200 ms. With a new sheet every
// 100 ms, neighbours overlap, and the same one comes round after 300 ms, when its last flash is
// over.
void flash_rain(Game& game, engine::Image sheet) {
    game.tweens.to(sheet, {.alpha = 0.7, .time = fade_time});
    game.tweens.to(sheet, {.alpha = 0, .delay = fade_time + 100ms, .time = fade_time});
}

}  // namespace

struct Weather {
    std::array<engine::Image, 3> rain;
    engine::Timer rain_timer;
    Wave big{.sound = &Sounds::wave, .crest_y = -130, .leftmost_start = -600, .rightmost_start = -400};
    Wave small{.sound = &Sounds::wave_small, .crest_y = 50, .leftmost_start = -700, .rightmost_start = -600};
};

void create_weather(Game& game) {
    Weather& weather = *game.weather;
    int number = 0;
    for (engine::Image& sheet : weather.rain) {
        sheet = game.group.bg3.add_image(join("images/bg/beach/rain", ++number, ".png"),
                                         {.x = game.W / 2,
                                          .y = H / 2,
                                          .width = 580 + game.excess_width,
                                          .height = H,
                                          .alpha = 0,
                                          .blend = engine::Blend::add});
    }

    const engine::Group beach = scenery_of(game, Theme::beach);
    const engine::ImageOptions below_the_screen{.x = -320, .y = H, .anchor = Anchor::top_left};
    weather.big.image = beach.add_image("images/bg/beach/b1.png", below_the_screen);
    weather.small.image = beach.add_image("images/bg/beach/b2.png", below_the_screen);
}

void start_rain(Game& game) {
    Weather& weather = *game.weather;
    weather.rain_timer.cancel();
    weather.rain_timer = game.timers.every(
        100ms, [&](engine::Tick tick) { flash_rain(game, weather.rain[tick.count % weather.rain.size()]); });
}

void stop_rain(Game& game) {
    game.weather->rain_timer.cancel();
    for (const engine::Image sheet : game.weather->rain) {
        // Without this, a rise or a delayed fade still pending from flash_rain() would go on
        // beside the fade below.
        game.tweens.cancel(sheet);
        game.tweens.to(sheet, {.alpha = 0, .time = fade_time});
    }
}

void start_waves(Game& game) {
    // The random period is drawn once per start and holds until the next start.
    start_wave(game, game.weather->big, Millis{game.random.between(2000, 3400)});
    start_wave(game, game.weather->small, 1900ms);
}

void stop_waves(Game& game) {
    stop_wave(game, game.weather->big);
    stop_wave(game, game.weather->small);
}

}  // namespace zephra
