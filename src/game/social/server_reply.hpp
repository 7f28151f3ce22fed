// What the game server answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/reward.hpp"

namespace zephra {

struct ServerReply {
    bool ok = false;
    std::string error_msg;

    // Only when `ok`.
    double remain_gold = 0;
    double remain_gem = 0;
    Reward reward;
    std::string name;  // of the mission
};

// Absent for a body that is no JSON object, and for a success whose balances could not be a wallet.
std::optional<ServerReply> parse_server_reply(std::string_view body);

}  // namespace zephra
