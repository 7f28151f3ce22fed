#include "game/run/columns.hpp"

#include "game/run/cell_codes.hpp"
#include "game/run/clusters.hpp"
#include "game/run/ending.hpp"
#include "game/run/stage_loading.hpp"
#include "game/run/stage_map.hpp"
#include "game/scene/start_coin.hpp"
#include "ui/effects.hpp"

namespace zephra {

// Travel is counted in twelfths of a column, which is what a frame covers for each speed step. Whole numbers
// keep the columns exactly 20 units apart through any change of step.
struct ColumnStream {
    int column_delay = 0;  // still to travel before the next column
};

namespace {

constexpr int column_travel = 12;

void spawn_cell(Game& game, int index, int level, double x_offset, int speed) {
    for (const CellObject& object : objects_of_cell(game.mapCells[index])) {
        Placement placement{.x = object.dx - x_offset, .y = object.y(level), .speed = speed};
        if (CoinClusters* clusters = game.arr.clusters_of(object.type)) {
            // Behind the menus a map repeats for hours, and its clusters would pile up unpaid.
            const bool counts = game.state.play || game.gameVars.tutorial;
            placement.group_num = counts ? join_cluster(*clusters, game.mapCells, index) : 0;
            placement.position = index;
        }
        startCoin(game, object.type, placement);
    }
}

// Column 0 is the map's rightmost. The top row is never read.
void spawn_column(Game& game, int column, double x_offset, int speed) {
    const int width = map_width(game.mapCells);
    for (int level = 1; level < map_rows; ++level) {
        const int index = (map_rows - level) * width + (width - 1 - column);
        if (game.mapCells[index] != 0) spawn_cell(game, index, level, x_offset, speed);
    }
}

// Any map but a world stage in play simply repeats.
void chain_stage(Game& game) {
    const State& state = game.state;
    game.map_column = 0;
    if (!state.play || state.game_over || state.ending || state.sky) return;

    GameVars& vars = game.gameVars;
    if (++vars.levelCount > std::ssize(vars.levelTable)) {
        start_ending(game);
    } else {
        load_data(game, vars.levelTable[vars.levelCount - 1]);
    }
}

void move_marker(Game& game) {
    constexpr double start_x = -20;
    constexpr double track_length = 80;
    if (!game.elements.marker) updateMarker(game, game.view_character);
    game.elements.marker.set_x(start_x - track_length * game.map_column / map_width(game.mapCells));
}

void next_column(Game& game, double x_offset) {
    if (game.map_column >= map_width(game.mapCells)) chain_stage(game);
    if (game.mapCells.empty()) return;
    move_marker(game);
    // A step that the chaining has just asked for reaches this column with all the others, a frame later.
    spawn_column(game, game.map_column++, x_offset, game.applied_speed);
}

}  // namespace

void stream_columns(Game& game) {
    int& delay = game.columns->column_delay;
    for (; delay < game.applied_speed; delay += column_travel) {
        next_column(game, cell_size * delay / column_travel);
    }
    delay -= game.applied_speed;
}

int map_travel(Game& game) {
    // The stream has already counted the coming frame.
    return game.map_column * column_travel - game.columns->column_delay - game.applied_speed;
}

void restart_columns(Game& game) {
    game.columns->column_delay = 0;
}

}  // namespace zephra
