/*
 * Plays the ending as a chain in which each step starts the next by a timer or a finished tween.
 * The run winds down, the villain enters, the runner charges and strikes, and a white flash hides
 * the change to the pictures and the rolling credits. Either the end of the roll or the skip
 * button fades the pictures out, and finish_ending then undoes the pause and hands over to
 * game_over. The state flag ending keeps the chain from starting twice.
 */
#include "game/run/ending.hpp"

#include <algorithm>

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/rides.hpp"
#include "game/run/game_over.hpp"
#include "game/run/go_main.hpp"
#include "game/run/speed.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/hud.hpp"
#include "ui/buttons.hpp"

namespace zephra {

namespace {

constexpr auto wind_down = 2500ms;
constexpr auto beat = 500ms;

constexpr const char* end_pic = "images/end_pic.png";
constexpr const char* end_pic2 = "images/end_pic2.png";
constexpr const char* credits_key = "images/credits.png";
constexpr const char* credits_mask = "images/mask/mask6.png";

constexpr engine::Vec2 credits_size{240, 170};
// At 20 ms per unit the roll takes 1599 * 20 = 31980 ms, about 32 seconds.
constexpr int credits_travel = 1599;
constexpr auto time_per_unit = 20ms;

struct Pictures {
    engine::Group ending;
    engine::ScrollView end_view;
};

// Removing the group also ends the roll and any other fade, so this runs once.
void finish_ending(Game& game, engine::Group ending) {
    // A skip during the roll can leave a second fade on its way, so the group goes first.
    ending.remove();
    game.state.pause = false;
    game.physics.start();
    // Gives back the weight that charge took away; show_pictures had stopped the physics and set
    // the pause.
    game.runner.run.body().set_gravity_scale(1);
    game_over(game);
}

void fade_out(Game& game, engine::Group ending, Millis delay = 0ms) {
    game.tweens.to(ending, {.alpha = 0, .delay = delay, .time = beat, .then = [&game, ending] {
                                finish_ending(game, ending);
                            }});
}

void roll_credits(Game& game, const Pictures& pictures) {
    pictures.end_view.roll_to(-credits_travel, credits_travel * time_per_unit,
                              [&game, ending = pictures.ending] { fade_out(game, ending, 1500ms); });
}

engine::ScrollView add_credits(Game& game, engine::Group ending) {
    // Centred across the screen: at a width of 480 the window starts at x = 120.
    const engine::Rect window{(game.W - credits_size.x) / 2, 22, credits_size.x, credits_size.y};
    // The leading padding of 207 is more than the window's height of 170, so the credits start out
    // of sight.
    const auto view = ending.add_scroll_view({.x = window.x,
                                              .y = window.y,
                                              .width = window.width,
                                              .height = window.height,
                                              .padding_start = 207,
                                              .padding_end = 15,
                                              .mask = credits_mask});
    view.add_image(game._s(credits_key), {.anchor = Anchor::top_left});
    // A drag would stop the roll, and the ending with it.
    ending.add_area(window).block_touches();
    return view;
}

Pictures build_pictures(Game& game) {
    // Starts transparent, so nothing shows until show_pictures fades the whole group in.
    const auto ending = game.gameVars.this_scene.add_group({.alpha = 0});
    for (const auto& [path, y] : {std::pair{end_pic, H / 2 + 100}, std::pair{end_pic2, H / 2 - 50}}) {
        const auto picture = ending.add_image(path, {.x = game.W / 2, .y = y});
        // A picture narrower than the screen is widened to fill it, and a wider one keeps its
        // width.
        picture.set_width(std::max(picture.width(), game.W));
    }
    const auto end_view = add_credits(game, ending);
    const auto skip = add_button(game, ending, "images/btn/skip.png",
                                 {.x = game.W - 80, .y = 20, .anchor = Anchor::top_left});
    skip.on_release([&game, ending, skip] {
        // A second tap would start another fade on the same group.
        skip.set_enabled(false);
        fade_out(game, ending);
    });
    return {ending, end_view};
}

// Runs when the white covers the screen, so the villain, runner and pet vanish unseen. Physics
// stops here, while the tweens and timers started below must go on running to carry the ending.
void show_pictures(Game& game) {
    game.elements.intro_end_m.pause().hide();
    game.runner.run.hide();
    game.elements.pet.hide();
    game.state.pause = true;
    game.physics.pause();

    // Half an ending would hold the run for ever.
    game.engine.errors.require([&game] {
        const Pictures pictures = build_pictures(game);
        const auto start_music = [&game] { play_music(game, game.tracks.music_ready); };
        game.tweens.to(pictures.ending, {.alpha = 1, .delay = beat, .time = beat});
        game.tweens.to(game.elements.white_bg,
                       {.alpha = 0, .delay = beat, .time = beat, .then = start_music});
        // The pictures are fully visible after two beats, 1000 ms, and the credits start to roll
        // one beat later.
        game.timers.after(3 * beat, [&game, pictures] { roll_credits(game, pictures); });
    });
}

// Read ahead, so that a broken one is found before the run is wound down for pictures that it cannot show.
void prefetch_pictures(Game& game) {
    game.engine.errors.require([&game] {
        for (const char* path : {end_pic, end_pic2, credits_mask}) game.engine.display.prefetch(path);
        game.engine.display.prefetch(game._s(credits_key));
    });
}

void flash_white(Game& game) {
    character::play(game, Pose::run);
    // The white has to lie in front of everything, since the scene is exchanged behind it.
    game.tweens.to(game.elements.white_bg.to_front(),
                   {.alpha = 1, .time = beat, .then = [&game] { show_pictures(game); }});
}

void strike(Game& game) {
    character::play(game, Pose::attack);
    game.timers.after(50ms, [&game] { flash_white(game); });
}

void charge(Game& game) {
    play_sound(game, game.snd.villain);
    // Without speed or gravity the runner keeps its height while the tween carries it to x 120,
    // just short of the villain at 100.
    game.runner.run.body().set_velocity(0, 0).set_gravity_scale(0);
    game.tweens.to(game.runner.run, {.x = 120, .time = 1000ms, .ease = Ease::in_quad});
    game.timers.after(1000ms, [&game] { strike(game); });
}

void meet_villain(Game& game) {
    // The runner charges alone, and a ride would keep it at its own height.
    stop_ride(game);
    const auto villain = game.elements.intro_end_m.play().move_to(-100, 255).show();
    game.tweens.to(villain,
                   {.x = 100, .time = beat, .ease = Ease::out_quad, .then = [&game] { charge(game); }});
}

}  // namespace

void start_ending(Game& game) {
    if (game.state.ending) return;
    // From here on the column stream repeats its map instead of chaining to another stage.
    game.state.ending = true;
    clearGameState(game);
    set_speed(game, 3);
    hide_hud(game);
    // The music fades for as long as the run winds down, so it is silent when the villain comes.
    game.audio.fade_out(music_channel, wind_down);
    load_data(game, Stage::ending());

    prefetch_pictures(game);
    game.timers.after(wind_down, [&game] { meet_villain(game); });
}

}  // namespace zephra
