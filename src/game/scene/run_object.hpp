// One slot of a pool. Slots never move in memory, so a callback may hold a reference to one.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/engine.hpp"
#include "game/scene/bodies.hpp"
#include "game/scene/object_type.hpp"

namespace zephra {

struct RunObject {
    engine::Node node;
    BodyKind name = BodyKind::none;
    ObjectType name2{};

    // Only the types that have these parts fill them in.
    engine::Sprite sprite;  // the node itself, where that is animated
    engine::Node glow;
    engine::Node img;      // a subway car's picture
    engine::Image ground;  // a piece of ground whose look follows the world
    engine::Node shuriken, shuriken2;
    engine::Node dung, dung_2, flower;

    int speed = 0;                // the speed step that it moves at
    int group_num = 0;            // its coin cluster, from 1; 0 is none
    std::optional<int> position;  // the map cell that it came from
    bool is_gravity = false;      // falls, whatever the speed step
    bool is_single = false;       // thrown by a pet, whatever the speed step
    bool magnet = false;          // a field is pulling it
    engine::Timer magnet_timer;
    bool move = false;       // its spin or shake goes on
    bool is_active = false;  // a shuriken that still blinks
    engine::Timer blink_timer;
    bool is_move = false;  // a platform that is bobbing

    engine::Body body() const { return node.body(); }
};

struct ObjectPool {
    std::vector<RunObject> slots;
    std::size_t idx = 0;  // the slot handed out last
};

// The pools that move with the world: all but the sparkles.
std::span<const ObjectType> poolList();

}  // namespace zephra
