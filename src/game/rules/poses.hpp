// Short runs of animation that several rules share.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Back to running or riding after a hit, unless the runner hangs from a wire by then.
void recover_pose(Game& game);

// A backward roll that opens into a jump, unless the runner has landed first.
void somersault(Game& game);

}  // namespace zephra
