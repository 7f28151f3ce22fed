// Brings the lobby up and rebuilds what the player owns from the database. It may run any number of times.
#pragma once

#include <string_view>

#include "game/game.hpp"

namespace zephra {

void connect_server(Game& game, std::string_view user_id);
void connect_login(Game& game, std::string_view player_id, std::string_view friend_ids);

// Runs a login that arrived during a run or the tutorial.
void run_held_login(Game& game);

}  // namespace zephra
