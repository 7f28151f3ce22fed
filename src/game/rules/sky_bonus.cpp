/*
 * Switches the run between its stage and a random sky stage. On the way in it saves the map
 * column, shoots the runner upwards and calls the cloud ride shortly after. On the way out it
 * reloads the stage at that column, drops the runner onto a row of clouds and then restores the
 * pace. The delayed steps do nothing if the run is no longer being played.
 */
#include "game/rules/sky_bonus.hpp"

#include "game/rules/companion.hpp"
#include "game/rules/contact_rules.hpp"
#include "game/rules/rides.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/run/music.hpp"
#include "game/run/speed.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/knife_warnings.hpp"
#include "game/scene/launch_button.hpp"
#include "game/scene/pools.hpp"
#include "game/scene/start_coin.hpp"
#include "ui/effects.hpp"

namespace zephra {

namespace {

constexpr int sky_speed_step = 8;
constexpr int landing_clouds = 11;

// The player may leave the run while a step waits.
void while_playing(Game& game, const char* name, Millis delay, void (*step)(Game&)) {
    restart(game, name, delay, [&game, step] {
        if (is_playing(game)) step(game);
    });
}

void shoot_skywards(Game& game) {
    const engine::Sprite run = game.runner.run;
    run.set_y(200);
    effectImpact2(game, run);
    game.tweens.to(run, {.y = -320, .time = 300ms});
    game.state.action = Action::jump;
    game.jump_count = 1;
}

void call_cloud(Game& game) {
    hide_launch_button(game);
    // Level 1 gives the base time, and each further level adds one bonusTimeSkillRate.
    const int level = game.skillLevels[Skill::fever_time];
    load_ride(game, Ride::cloud, balance.bonusTimeBase + (level - 1) * balance.bonusTimeSkillRate);
}

void drop_onto_clouds(Game& game) {
    game.runner.run.set_y(-300).body().set_velocity(0, 0);
    if (is_walking(game.state.selected_pet)) game.elements.pet.set_y(-350);
    // The clouds stand 80 apart from x 550 down to -250, which gives the falling runner a floor
    // while the stage returns.
    for (int i = 1; i <= landing_clouds; ++i) {
        const RunObject& cloud =
            startCoin(game, ObjectType::cloud, {.x = 630.0 - 80 * i, .y = 200, .speed = game.speed_step});
        game.tweens.to(cloud.node.set_alpha(0), {.alpha = 1, .time = 150ms});
    }
}

// Reads the target when the delay is over, so a change made in between still counts.
void return_to_pace(Game& game) {
    set_speed(game, game.target_speed);
}

void bring_back_pet(Game& game) {
    if (game.state.possible_pet_skill) show_launch_button(game, 0ms);
    if (game.state.selected_pet == Pet::dasic) game.elements.pet.show();
}

}  // namespace

void begin_sky_bonus(Game& game) {
    change_music(game, game.tracks.music_bonus, 400ms, 700ms);
    // Taken before the sky stage is loaded, so that it is a column of the stage below.
    game.last_posX = game.map_column;
    cancel_knife_warnings(game, 300ms);
    hide_pool_objects(game);
    load_data(game, Stage::sky(game.random.between(1, sky_stage_count)));
    hide_launch_button(game);

    stop_ride(game);
    shoot_skywards(game);
    while_playing(game, "sky_cloud", 200ms, call_cloud);
    settle_speed(game, sky_speed_step);
    game.state.sky = true;
}

void end_sky_bonus(Game& game) {
    State& state = game.state;
    state.sky = false;
    state.super = state.super_line = state.super_ride = state.super_pet = state.super_shield = false;
    // The flags above are cleared even when the run is over, but the stage is restored only for a
    // run still in play.
    if (!is_playing(game)) return;

    game.target_speed = balance.speedNormal;
    bring_back_pet(game);
    // levelCount counts from 1, so a count of 3 loads entry 2. The saved column must be reset only
    // after this call has used it.
    load_data(game, game.gameVars.levelTable.at(game.gameVars.levelCount - 1),
              {.resume_column = game.last_posX});
    game.last_posX = 0;
    hide_pool_objects(game);
    // The drop comes 250 ms before the pace returns, so the runner is already falling towards the
    // clouds when the speed changes.
    while_playing(game, "sky_drop", 250ms, drop_onto_clouds);
    while_playing(game, "sky_pace", 500ms, return_to_pace);
}

}  // namespace zephra
