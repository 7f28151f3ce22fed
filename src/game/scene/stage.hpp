// What a stage is called.
#pragma once

#include <string>

#include "app/text.hpp"

namespace zephra {

inline constexpr int sky_stage_count = 4;

enum class StageKind { lobby, world, sky, ending, tutorial };

struct Stage {
    StageKind kind = StageKind::lobby;
    std::string name = "ready";
    int level = 0;  // the world, for a world stage and the ending

    static Stage lobby() { return {}; }
    static Stage world(int level, int stage) { return {StageKind::world, join(level, "_", stage), level}; }
    static Stage sky(int number) { return {StageKind::sky, join("sky", number)}; }
    static Stage ending() { return {StageKind::ending, "ending", 8}; }
    static Stage tutorial(const char* name) { return {StageKind::tutorial, name}; }
};

}  // namespace zephra
