// Replacing the runner. Every swap kills the old sprite: ask for `game.runner.run` again afterwards.
#pragma once

#include "game/game.hpp"

namespace zephra {

// The runner's y on the ground.
inline constexpr double standing_y = 250;

enum class Swap {
    in_place,  // at once, standing at home
    run,       // the old runner runs off and the new one runs in
    jump,      // the new runner jumps in from below
    relay,     // at once, at the old runner's height
    init,      // at once, off the right edge
};

// `chained` marks the steps of a shop preview, which leave the progress marker alone. A ride that the old
// runner had, other than the hawk, ends at once; in the lobby so does the rest of a shop preview.
void reset_character(Game& game, Character id, Swap mode = Swap::in_place, bool chained = false);

// Drops what is pending of a swap or a preview, so that the runner on the screen is not replaced later.
void cancel_swap_timers(Game& game);
// One runner is running off, or the next is running in.
bool is_swapping(Game& game);

// The shop's previews of the relay and the revival.
void demo_relay(Game& game);
void demo_revival(Game& game);

void effectRelay(Game& game);
void equip_character(Game& game, Character id);
double runner_home_x(const Game& game);

}  // namespace zephra
