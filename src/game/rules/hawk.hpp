// The hawk that the runner turns into. The hidden runner flies along and still makes the contacts.
#pragma once

#include "game/game.hpp"

namespace zephra {

void turn_into_hawk(Game& game);

// Once a frame of the flight.
void animate_hawk(Game& game);

// Ends the flight in a puff of smoke. Does nothing when there is no hawk.
void tran_hawk_return(Game& game);
// The same at once and unseen, to make room for another ride.
void dismiss_hawk(Game& game);

}  // namespace zephra
