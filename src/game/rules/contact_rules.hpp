// The rules that collision.cpp hands the runner's contacts to. All of them run inside the physics step, where
// the bodies still have their velocities from before the impact.
#pragma once

#include "game/game.hpp"

namespace zephra {

inline bool is_playing(const Game& game) {
    return game.state.play && !game.state.game_over;
}

// pickups.cpp
void collect_coin(Game& game, RunObject& coin);
void pet_collects_coin(Game& game, RunObject& coin, Pet pet);
void pull_coin(Game& game, RunObject& coin, engine::Node field);
void pick_flower(Game& game, RunObject& dung);
void add_score(Game& game, int score);

// map_items.cpp
void take_item(Game& game, RunObject& item);

// terrain.cpp
void head_meets_platform(Game& game, RunObject& platform);
void foot_meets_platform(Game& game, RunObject& platform);
void land(Game& game, RunObject& platform);

// hazards.cpp
void fall_into_pit(Game& game);
void meet_enemy(Game& game, RunObject& enemy);
void meet_obstacle(Game& game, RunObject& obstacle);

// springboards.cpp
void bounce_off(Game& game, RunObject& ball);

// recycling.cpp
void recycle(Game& game, RunObject& object, Recycler sensor);
// Takes a coin that has left play out of its cluster's cells, so that no later coin joins through it.
void forget_cell(Game& game, const RunObject& object);

}  // namespace zephra
