#include "game/scene/ground_looks.hpp"

#include <algorithm>
#include <charconv>

#include "game/scene/pool_table.hpp"

namespace zephra {

namespace {

using enum ObjectType;

struct GroundLook {
    int world;
    ObjectType type;
    const char* image;
};

// Elsewhere grass, the cliff (grass at twice the size) and roofs look as in the first two worlds.
// clang-format off
constexpr GroundLook world_looks[] = {
    {5, platform2_left,   "platform/rock_left"},   // a mossy crag in the misty forest
    {5, platform2_center, "platform/rock_center"},
    {5, platform2_right,  "platform/rock_right"},
    {6, platform_left,    "platform/dune_left"},   // sand on the sunny shore
    {6, platform_center,  "platform/dune_center"},
    {6, platform_right,   "platform/dune_right"},
    {7, platform_floor_1, "platform/glazed_1"},    // glazed tiles in the rainy town
    {7, platform_floor_2, "platform/glazed_2"},
};
// clang-format on

}  // namespace

const char* ground_picture(ObjectType type, int world) {
    if (std::ranges::none_of(world_looks, [type](const GroundLook& look) { return look.type == type; }))
        return nullptr;
    const auto own = std::ranges::find_if(
        world_looks, [&](const GroundLook& look) { return look.type == type && look.world == world; });
    if (own != std::end(world_looks)) return own->image;
    return std::ranges::find(pool_table(), type, &PoolSpec::type)->image;
}

int world_of_stage(std::string_view stage_name) {
    int world = 0;
    const auto [end, error] =
        std::from_chars(stage_name.data(), stage_name.data() + stage_name.size(), world);
    return error == std::errc{} && end != stage_name.data() + stage_name.size() && *end == '_' ? world : 0;
}

}  // namespace zephra
