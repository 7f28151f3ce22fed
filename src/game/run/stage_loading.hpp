// Puts a stage on the field.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

struct StageLoad {
    bool is_start = false;       // opens a run, or the scene
    bool is_ready = false;       // a lobby or tutorial load
    bool add_listeners = false;  // installs the frame loop and the collision listener
    std::optional<int> resume_column;
};

// A map that is missing or broken gets a dialog and leaves the cells as they were; the rest of the load runs.
void load_data(Game& game, const Stage& stage, const StageLoad& load = {});

// Starts reading the maps of this run's stages, and of the skies that may interrupt them, off the game's
// thread, so that none of them waits for the disk.
void read_ahead_of_run(Game& game);

// Eleven floor pieces, leftwards from the given x, laid once a parking asked for in this frame is done.
void lay_floor_after_parking(Game& game, double first_x);

// The log of the stage being played, or null when it has none.
StageLog* current_stage_log(Game& game);

}  // namespace zephra
