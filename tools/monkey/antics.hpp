// What the monkey does with its finger and its phone.
#pragma once

#include "monkey/outing.hpp"

namespace monkey {

/// Any gesture on anything, or an interruption: a suspension, the back key, a bridge event, a restart.
void fool_around(Outing& outing);
/// A jump, a held jump or the pet's skill, with no regard for what lies ahead.
void play_blindly(Outing& outing);

}  // namespace monkey
