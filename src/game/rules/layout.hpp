// The runner's sprite and hit box, character by character.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// A new runner in the world, without a body. Sheets that no swap of this run can ask for are let go.
RunnerLayout createLayout(Game& game, Character id);

// Reads the character's sheet unless it is held already, so that one that cannot be read is found before the
// runner is taken away for it. Throws std::runtime_error naming the file.
void read_runner_sheet(Game& game, Character id);

// Starts decoding the sheet of a character who is due to take over, in place of the one reserved before.
void reserve_sheet(Game& game, std::optional<Character> id);

}  // namespace zephra
