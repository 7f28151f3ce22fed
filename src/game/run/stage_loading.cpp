/*
 * Turns a `Stage` and a `StageLoad` into a running field: theme, speed, greeting and map cells in
 * that order, then the parts that only some loads need. A start lays the floor and zeroes the
 * score, a ready load outside the tutorial parks the old objects and resets the character, and a
 * mid-run load leaves the score and the floor alone. Speed is chosen before the floor is laid,
 * because each piece is launched with the current `speed_step`.
 */
#include "game/run/stage_loading.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/audio.hpp"
#include "game/rules/collision.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/columns.hpp"
#include "game/run/game_loop.hpp"
#include "game/run/jump.hpp"
#include "game/run/map_shelf.hpp"
#include "game/run/run_clock.hpp"
#include "game/run/speed.hpp"
#include "game/run/stage_entry.hpp"
#include "game/run/stage_map.hpp"
#include "game/run/themes.hpp"
#include "game/scene/hud.hpp"
#include "game/scene/pools.hpp"
#include "game/scene/start_coin.hpp"
#include "ui/dialog.hpp"

namespace zephra {

namespace {

// Indexed by level - 1, so level 4 gives city2. No two neighbours are alike, and a new order has
// to keep that: `change_bg` returns early for the theme already wanted and would skip the next
// world's tint, rain and music.
constexpr Theme world_themes[] = {Theme::forest,  Theme::city,  Theme::beach, Theme::city2,
                                  Theme::forest2, Theme::beach, Theme::city,  Theme::castle};

constexpr double start_floor_x = 550;

// A wide screen gets further pieces on the right, where the runner stands in the lobby.
void lay_floor(Game& game, double first_x, ObjectType last_piece) {
    constexpr int pieces = 11;
    constexpr double pitch = 80;
    // With an `excess_width` of 160 the count starts at -2, so the first piece lies at `first_x` +
    // 160. Piece 10 is the leftmost, at `first_x` - 800, and it alone gets `last_piece`.
    for (long piece = -std::lround(game.excess_width / pitch); piece < pieces; ++piece) {
        startCoin(game, piece == pieces - 1 ? last_piece : ObjectType::platform_center,
                  {.x = first_x - pitch * piece, .y = H, .speed = game.speed_step});
    }
}

void choose_theme(Game& game, const Stage& stage, const StageLoad& load) {
    if (stage.kind == StageKind::sky) {
        change_bg(game, Theme::sky, std::nullopt);
    } else if (load.is_ready) {
        change_bg(game, Theme::forest, std::nullopt);
        // `change_bg` does nothing when forest is already wanted, so the rain is stopped here as
        // well.
        stop_rain(game);
    } else if (stage.level == 0) {
        change_bg(game, Theme::city, std::nullopt);
    } else {
        change_bg(game, world_themes[stage.level - 1], stage.level);
    }
}

void choose_speed(Game& game, const StageLoad& load) {
    if (load.is_ready) {
        // Lessons are ready loads too, but the tutorial script sets its own speeds, and settling
        // at 1 with each lesson would undo those.
        if (!game.gameVars.tutorial) settle_speed(game, 1);
    } else if (load.is_start) {
        game.runner.run.set_time_scale(1);
        settle_speed(game, balance.speedNormal);
        skill_reset(game);
    }
}

void greet(Game& game, const Stage& stage, const StageLoad& load) {
    // Tests for presence, so resuming at column 0 counts as well. It restarts the clock that
    // `announce_sky` paused.
    if (load.resume_column) {
        game.ti.main_timer.resume();
    } else if (stage.kind == StageKind::sky) {
        announce_sky(game);
    } else if (stage.kind == StageKind::world) {
        if (!load.is_start) drop_bonus_clock(game);
        announce_world(game, stage.level);
    }
}

void take_cells(Game& game, const Stage& stage) {
    MapReading reading = game.maps->take(game.engine.files, map_path(stage));
    if (!reading.fault.empty()) game.device.print(reading.fault);
    if (reading.cells) {
        game.mapCells = std::move(*reading.cells);
    } else {
        // The mark tells this failure from the other unexpected ones.
        dialog(game, {.text = join(game._s("error_unexpected"), " #nil")});
    }
}

void set_world_moving(Game& game) {
    game.state.start = true;
    game.state.pause = false;
    game.elements.gray_bg.set_alpha(0);
    game.group.pause.hide();
    restart_columns(game);
}

void start_ready(Game& game) {
    game.group.ready_2.set_x(game.panel_x).show();
    game.group.ready.show();
    pitch(game, game.mySource, 1);
    game.state.ready = true;
    // A bonus clock still pending from the run finds `play` false in the lobby and does not fall.
    game.state.play = false;

    hide_pool_objects(game);
    lay_floor_after_parking(game, start_floor_x);
    reset_character(game, game.character);
    listen_for_jumps(game, false);

    set_world_moving(game);
    game.physics.start();
    game.audio.resume_all();
}

void start_stage(Game& game, const StageLoad& load) {
    set_world_moving(game);
    game.distance_raw = game.run_score = game.run_gold = 0;
    game.gameVars.tPrevious = game.engine.clock.now();
    lay_floor(game, start_floor_x, ObjectType::platform_left);
    if (load.add_listeners) {
        start_game_loop(game);
        start_collisions(game);
    }
    if (load.is_ready) {
        game.tweens.to(game.elements.gray_bg, {.alpha = 0.5, .time = 200ms});
    } else {
        draw_run_counters(game);
        start_run_clock(game);
    }
}

}  // namespace

void load_data(Game& game, const Stage& stage, const StageLoad& load) {
    game.map_column = load.resume_column.value_or(0);
    ++game.gameVars.logTable.stages[stage.name].count;
    game.state.current_stage = stage.name;

    choose_theme(game, stage, load);
    choose_speed(game, load);
    greet(game, stage, load);
    take_cells(game, stage);
    // Lessons skip this, so that a new map does not park the objects or reset the character in the
    // middle of the script.
    if (load.is_ready && !game.gameVars.tutorial) start_ready(game);

    if (load.is_start) {
        start_stage(game, load);
    } else {
        // Cancelled before the handle is overwritten; otherwise each mid-run load could leave one
        // more timer moving the pet.
        game.ti.sky_timer.cancel();
        game.ti.sky_timer = game.timers.every(100ms, [&game] { follow_pet(game); });
    }
}

void read_ahead_of_run(Game& game) {
    std::vector<std::string> paths;
    for (const Stage& stage : game.gameVars.levelTable) paths.push_back(map_path(stage));
    for (int sky = 1; sky <= sky_stage_count; ++sky) paths.push_back(map_path(Stage::sky(sky)));
    game.maps->stock(game.engine.files, paths);
}

void lay_floor_after_parking(Game& game, double first_x) {
    game.timers.after(20ms, [&game, first_x] { lay_floor(game, first_x, ObjectType::platform_center); });
}

StageLog* current_stage_log(Game& game) {
    auto& stages = game.gameVars.logTable.stages;
    // `find` rather than `[]`, so that asking never creates an empty log.
    const auto found = stages.find(game.state.current_stage);
    return found == stages.end() ? nullptr : &found->second;
}

}  // namespace zephra
