// Replacing the runner. Every swap kills the old sprite: ask for `game.runner.run` again afterwards.
#pragma once

#include "game/game.hpp"

namespace zephra {

enum class Swap {
    in_place,  // at once, standing at home
    run,       // the old runner runs off and the new one runs in
    jump,      // the new runner jumps in from below
    relay,     // at once, at the old runner's height
    init,      // at once, off the right edge
};

// `chained` marks the steps of a shop preview, which leave the progress marker alone.
void reset_character(Game& game, Character id, Swap mode = Swap::in_place, bool chained = false);

// The shop's previews of the relay and the revival.
void demo_relay(Game& game);
void demo_revival(Game& game);

void effectRelay(Game& game);
void equip_character(Game& game, Character id);
double runner_home_x(const Game& game);

}  // namespace zephra
