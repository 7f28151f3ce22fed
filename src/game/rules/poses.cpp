/*
 * Chooses shared animations by the runner's state when they are due, so that recovery leaves a
 * wire pose alone and a roll opens into a jump only while airborne.
 */
#include "game/rules/poses.hpp"

#include "game/rules/character.hpp"
#include "game/rules/timed_steps.hpp"

namespace zephra {

void recover_pose(Game& game) {
    if (game.state.action != Action::line) character::play(game, game.state.ride ? Pose::ride : Pose::run);
}

void somersault(Game& game) {
    character::play(game, Pose::roll_reverse);
    restart(game, game.ti.jump, 300ms, [&game] {
        if (game.state.action != Action::run && !game.state.ride) character::play(game, Pose::jump);
    });
}

}  // namespace zephra
