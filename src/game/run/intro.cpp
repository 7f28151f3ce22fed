/*
 * Leads from the lobby into the first stage through a chain in which each step starts the next.
 * The runner slides out in 200 ms and is reset out of sight, then the villain crosses in 2000 ms;
 * his exit callback starts the chase, which lasts 500 ms and ends in loading the stage. Only that
 * last step sets play, starts the music and listens for jumps.
 */
#include "game/run/intro.hpp"

#include <utility>

#include "app/audio.hpp"
#include "app/storage/settings_file.hpp"
#include "game/rules/character.hpp"
#include "game/rules/companion.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/jump.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/object_motion.hpp"

namespace zephra {

namespace {

constexpr double off_screen = 100;
constexpr double chase_x = 407;

void fade_away(Game& game, RunObject& object) {
    // The slot is held by reference until the fade ends, so the pool must not move its slots in
    // those 200 ms.
    const auto park = [&game, &object] { park_object(game, object); };
    game.tweens.to(object.node, {.alpha = 0, .time = 200ms, .then = park});
}

// A wire left over from the lobby would carry the runner off. Parked ones are left for the stage to use.
void clear_wires(Game& game) {
    for (const ObjectType type : {ObjectType::line, ObjectType::pole}) {
        for (RunObject& object : game.arr.pools[type].slots) {
            if (object.body().active()) fade_away(game, object);
        }
    }
}

void fade_music_in(Game& game) {
    play_music(game, game.tracks.music);
    game.audio.set_volume(music_channel, 0);
    game.audio.fade(music_channel, music_volume(game), 500ms);
}

void begin_first_stage(Game& game) {
    fade_music_in(game);
    game.state.play = true;
    game.state.jump_block = false;
    listen_for_jumps(game, true);
    // Counts from 1 and must agree with the entry loaded next: `world_reached` in game_over.cpp
    // looks up `levelCount - 1`.
    game.gameVars.levelCount = 1;
    load_data(game, game.gameVars.levelTable.front(), {.is_start = true});
    clear_wires(game);
    game.runner.run.set_time_scale(1);

    // Last, so that the run goes on even if the file cannot be written.
    ++game.dataTable.play_time;
    saveData(game, engine::Flush::later);
}

void bring_walking_pet_in(Game& game) {
    if (!is_walking(game.state.selected_pet)) return;
    game.elements.pet.play("action").move_to(game.W + off_screen, 180).body().set_velocity(-360, -700);
    // This comes 300 ms after the first stage was loaded, when the chase is already over.
    game.timers.after(800ms, [&game] { game.state.fix_pet = true; });
}

void give_chase(Game& game) {
    character::play(game, Pose::run);
    game.state.damage = false;
    bring_walking_pet_in(game);
    clear_wires(game);
    // There may have been no floor where the runner waited.
    game.runner.run.set_y(standing_y).body().set_velocity(0, 0);
    game.tweens.to(game.runner.run, {.x = chase_x, .time = 500ms, .ease = Ease::out_quad});
    lead_pet_into_run(game, 500ms);
    game.timers.after(500ms, [&game] { begin_first_stage(game); });
}

void wait_for_villain(Game& game) {
    reset_character(game, game.character, Swap::init);
    send_villain_across(game, [&game] { give_chase(game); });
}

}  // namespace

void play_intro(Game& game) {
    // With W at 800 the runner leaves for 900, or for -100 in reverse.
    const double exit_x = game.state.reverse ? -off_screen : game.W + off_screen;
    cancel_swap_timers(game);
    game.tweens.to(game.runner.run, {.x = exit_x, .time = 200ms});
    game.timers.after(200ms, [&game] { wait_for_villain(game); });
}

void send_villain_across(Game& game, std::function<void()> then) {
    const engine::Sprite villain = game.elements.intro_m;
    const auto laugh = [&game] { play_sound(game, game.snd.villain); };
    const auto gone = [villain, next = std::move(then)] {
        villain.pause().hide();
        if (next) next();
    };
    villain.play().move_to(game.W + off_screen, 240).show();
    // Both tweens are set up now: he arrives at 500 ms, waits there until 1000 ms and is gone at
    // 2000 ms, when the callback runs if there is one.
    game.tweens.to(villain, {.x = game.W - 100, .time = 500ms, .ease = Ease::out_quad, .then = laugh});
    game.tweens.to(villain,
                   {.x = -off_screen, .delay = 1000ms, .time = 1000ms, .ease = Ease::in_quad, .then = gone});
}

}  // namespace zephra
