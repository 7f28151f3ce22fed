/*
 * Turns rewards, run items and characters into picture paths and display names. A reward is first
 * tried as a run item. Its icon is then tried as a character, and what remains is looked up by
 * reward type. Ids are parsed before they become part of a path or a key.
 */
#include "ui/reward.hpp"

namespace zephra {

namespace {

struct Look {
    std::string_view name_key;
    std::string_view icon;
};

// Items and characters take theirs from the id.
constexpr ById<RewardType, Look> looks{{{
    {"name_gold", "images/coin.png"},
    {"name_gem", "images/icon_item/item_icon_010.png"},
    {"name_star", "images/icon_item/item_icon_007.png"},
    {"name_ticket", "images/ticket.png"},
    {},
    {"name_character_lock"},
    {"name_character_lock"},
}}};

// The entries are matched by position, so their order has to follow that of RunItem.
constexpr ById<RunItem, std::string_view> item_icons{{
    "images/icon_item/item_icon_006.png",
    "images/icon_item/item_icon_004.png",
    "images/icon_item/item_icon_012.png",
    "images/icon_item/item_icon_011.png",
    "images/icon_item/item_icon_002.png",
    "images/icon_item/item_icon_001.png",
}};

// Empty for another reward type and also for an item whose id does not parse. Such an item then
// gets the empty row of `looks`.
std::optional<RunItem> item_of(const Reward& reward) {
    return reward.reward_type == RewardType::item ? parse_id<RunItem>(reward.reward_item_id) : std::nullopt;
}

Look look_of(const Reward& reward) {
    return reward.reward_type ? looks[*reward.reward_type] : Look{};
}

}  // namespace

std::string reward_icon(const Reward& reward) {
    if (const auto item = item_of(reward)) return item_icon(*item);
    const auto character = parse_id<Character>(reward.reward_item_id);
    // Both tests are needed: a character reward with an unknown id has no thumb and ends with an
    // empty icon.
    if (reward.is_character() && character) return character_thumb(*character);
    return std::string(look_of(reward).icon);
}

std::string reward_name(const App& app, const Reward& reward) {
    if (const auto item = item_of(reward)) return item_name(app, *item);
    const std::string_view key = look_of(reward).name_key;
    // An empty key is never looked up, so an unknown reward gets an empty name.
    return key.empty() ? "" : app._s(key);
}

std::string item_name(const App& app, RunItem id) {
    return app._s(join("item_", text_of(id)));
}

std::string item_icon(RunItem id) {
    return std::string(item_icons[id]);
}

std::string character_portrait(Character id) {
    return join("images/character/", text_of(id), ".png");
}

std::string character_thumb(Character id) {
    return join("images/character/", text_of(id), "_thumb.png");
}

}  // namespace zephra
