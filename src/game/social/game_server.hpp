// The two rewards that the game server grants. It decides them and answers with the new balances.
#pragma once

#include <functional>

#include "game/game.hpp"

namespace zephra {

void request_story_reward(Game& game);

// Opens the game's page in the device's store first. `on_granted` runs only on success.
void request_review_reward(Game& game, std::function<void()> on_granted);

}  // namespace zephra
