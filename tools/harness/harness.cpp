/*
 * Starts the game anew on a newly started rig.
 */
#include "harness/harness.hpp"

namespace harness {

void Harness::start() {
    // The old game goes first, since it was built on the engine that `Rig::start` destroys.
    game_.reset();
    Rig::start();
    zephra::launch(game_.emplace(engine(), setup.options));
}

}  // namespace harness
