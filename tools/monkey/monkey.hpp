// A player with no plan, who finds the states that nobody thought of.
#pragma once

#include <map>

#include "monkey/invariants.hpp"

namespace monkey {

/// What was reached, which tells whether finding no fault means anything.
struct Tally {
    Millis played{};
    Census peak;
    /// How often each thing came about: "sky", "ending", "world 3", "shop_skill"...
    std::map<std::string, int> seen;
};

/// Starts the game and plays for at least that long, ending with the way back to a working run. Throws a
/// `Fault`; the same seed finds the same one again.
void roam(Outing& outing, Millis time, Tally& tally);

}  // namespace monkey
