/*
 * Turns the body of a server answer into a `ServerReply`, or into nothing when it cannot be used.
 */
#include "game/social/server_reply.hpp"

#include "game/social/json_fields.hpp"

namespace zephra {

std::optional<ServerReply> parse_server_reply(std::string_view body) {
    const Json reply = parse_json(body);
    if (!reply.is_object()) return std::nullopt;
    const auto text = [&](const char* name) { return text_field(reply, name).value_or(""); };
    // A missing status reads as an empty text, so it counts as a refusal.
    if (text("status") != "ok") return ServerReply{.error_msg = text("error_msg")};

    // A missing or unreadable balance becomes -1 and fails the test for negatives: gold 120
    // without a gem field gives no reply at all.
    const double gold = number_field(reply, "remain_gold").value_or(-1);
    const double gem = number_field(reply, "remain_gem").value_or(-1);
    if (gold < 0 || gem < 0) return std::nullopt;
    return ServerReply{
        .ok = true,
        .remain_gold = gold,
        .remain_gem = gem,
        .reward = {.reward_type = parse_id<RewardType>(text("reward_type")),
                   .reward_item_id = text("reward_item_id"),
                   .reward = number_field(reply, "reward").value_or(0)},
        .name = text("name"),
    };
}

}  // namespace zephra
