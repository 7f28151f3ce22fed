// The six run items that are bought before a run.
#pragma once

#include <functional>
#include <optional>

#include "game/game.hpp"
#include "game/rules/item_effects.hpp"
#include "ui/relay_popup.hpp"

namespace zephra {

namespace item {

// Owned and ticked for the next run.
bool is_packed(const Game& game, RunItem id);

void setRelayFriend(Game& game, std::optional<RelayEntry> partner);
const std::optional<RelayEntry>& getRelayFriend(Game& game);

// Spends the packed items and applies those that act at once.
void gameStart(Game& game);

// The decoy, the helping hands or the relay; false when none is left.
bool use(Game& game, RunItem id);
// Offers the revival. Without one, `on_cancel` runs at once.
void useAsync(Game& game, std::function<void()> on_use, std::function<void()> on_cancel);

// Shows the item on the lobby's runner. An offer that is no run item only undoes the last preview.
void preview(Game& game, std::optional<RunItem> id);

}  // namespace item

}  // namespace zephra
