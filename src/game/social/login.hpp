// Brings the lobby up and rebuilds what the player owns from the database. It may run any number of times.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game.hpp"

namespace zephra {

// Also takes the guest prompt away.
void connect_server(Game& game, std::string_view user_id);

// The ids only go to the console. A login that arrives during a run or the tutorial is held back.
void connect_login(Game& game, std::string_view player_id, std::string_view friend_ids);
void run_held_login(Game& game);

// A row of the friend list, as the bridge delivers it; a guest's list holds only the player.
struct Friend {
    std::string user_id;
    std::string nickname;
    std::string profile_image_url;
    std::string friend_nickname;
    bool message_blocked = false;
};

const std::vector<Friend>& kakaoFriends(Game& game);
void set_friends(Game& game, std::vector<Friend> friends);

// The prompt to play without the social platform.
void create_guest_login(Game& game);
void show_guest_prompt(Game& game, bool shown);

}  // namespace zephra
