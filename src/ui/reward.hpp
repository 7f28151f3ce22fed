// How a reward is named and pictured.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace zephra {

// As a mission row or the game server gives it; either may name things that the game does not know.
struct Reward {
    std::optional<RewardType> reward_type;
    std::string reward_item_id;  // a run item or a character
    double reward = 0;           // how many

    bool is_character() const {
        return reward_type == RewardType::character || reward_type == RewardType::character_lock;
    }
};

// Both are empty for what the game does not know, so a foreign id never reaches a path or a key.
std::string reward_icon(const Reward& reward);
std::string reward_name(const App& app, const Reward& reward);

std::string item_name(const App& app, RunItem id);
std::string item_icon(RunItem id);
std::string character_portrait(Character id);
std::string character_thumb(Character id);

}  // namespace zephra
