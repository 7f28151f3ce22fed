// The proof that the player is never trapped. These only tap and wait, and throw a `Fault` when that fails.
#pragma once

#include "monkey/outing.hpp"

namespace monkey {

enum class Patience { gives_up, sits_it_out };

/// From anywhere to the lobby's first panel.
void go_home(Outing& outing, Patience patience);
/// From there to the first frame of a run.
void start_run(Outing& outing);
/// From there to a jump.
void prove_runner(Outing& outing);

}  // namespace monkey
