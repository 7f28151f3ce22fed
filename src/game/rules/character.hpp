// The character on screen: its animations and its ability.
#pragma once

#include <optional>
#include <string_view>

#include "game/game.hpp"

namespace zephra {

enum class Pose { attack, bit_it, damage, fly, fly_slow, jump, ride, ride_line, roll, roll_reverse, run };

// The name of the pose's animation set.
std::string_view set_name(Pose pose);

namespace character {

void loadEffects(Game& game);

// Builds `game.runner` anew, without a body. The caller has removed the old sprite.
void changeLayout(Game& game, Character id);

// With `keep` a running glide is left alone.
void play(Game& game, Pose pose, bool keep = false);
// Lets the current animation go on after a pause.
void play(Game& game);
// Back to running, or to sitting when on a ride.
void end_attack(Game& game);
std::optional<Pose> nowAni(Game& game);
bool now(Game& game, Character id);

// The step to use in place of the one asked for.
int speed(Game& game, int step);
inline constexpr Millis landingTime = 400ms;
// Called on every tick of the run clock.
void time(Game& game, double seconds_left);
// Rolls vivo's block.
bool defense(Game& game);

void zephraOlle(Game& game);
void zephraEnd(Game& game);

void canActivate(Game& game, bool allowed);
void startFly(Game& game);
void endFly(Game& game);

bool checkActive(Game& game, Character id);
// Whether an ability keeps the runner invulnerable.
bool checkSuper(Game& game);

void gameStart(Game& game);
void gameOver(Game& game);

}  // namespace character

}  // namespace zephra
