// Hits, and the spell of invulnerability that follows them.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// The numbers are sent to the analytics service.
enum class DamageKind { fall = 1, enemy = 2, huddle = 3, fire = 4 };

void take_damage(Game& game, DamageKind kind);

// Without a time the spell lasts 2000 ms, or 700 ms when nothing shows it. It never outlasts a spell that is
// still running, and outside a run it has no end.
void start_invincibility(Game& game, BlinkMode mode, std::optional<Millis> time = std::nullopt);
// Ends a running spell at once.
void end_invincibility(Game& game);

// Also sets `current_blink_mode` to none while an ability is the reason.
bool is_invincible(Game& game);

}  // namespace zephra
