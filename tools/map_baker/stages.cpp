/*
 * Turns each stage plan of a source into a Stage with its catalogue entry, segments and grid, and
 * refuses it at the first broken rule. Rules that need one stage are checked while it is built,
 * those on a file's segments once all its stages stand, and those on the whole game in
 * check_whole_game, which expects the stages of all files together. Segments are compared by
 * address throughout, so the source must neither change nor go away while its stages are in use.
 */
#include "map_baker/stages.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "map_baker/footprint.hpp"
#include "map_baker/tilesets.hpp"

namespace maps {

namespace {

constexpr int most_repeats = 2;
constexpr int fewest_segments = 12;
constexpr double widest_screen = 720;

// A knife waits two seconds for its throw, in which the world may pass at top speed.
constexpr double knife_reach = 3200;

// A pool is a ring: the object that a cell takes must have left the screen by then.
void check_pools(const Grid& grid) {
    // For each type, in order of spawning, how far the world has moved when each object has left
    // the screen.
    std::map<zephra::ObjectType, std::vector<double>> gone_at;
    for (std::size_t column = 0; column < grid.size(); ++column) {
        const double now = column * zephra::cell_size;
        for (int level = 1; level <= top_level; ++level) {
            const Cell& cell = grid[column][level];
            for (const zephra::CellObject& object : zephra::objects_of_cell(cell.code)) {
                std::vector<double>& earlier = gone_at[object.type];
                const std::size_t slots = spec_of(object.type).slots;
                // With 3 slots the fourth object takes the slot of the first, so the entry 3 from
                // the end must not lie beyond this column. Until all slots have been taken once
                // there is nothing to compare.
                if (earlier.size() >= slots && earlier[earlier.size() - slots] > now) {
                    // A cell that spawns something must have its place set by lay_out, since it is
                    // followed here without a check.
                    throw Fault(*cell.place,
                                fmt::format("more than {} '{}' at once, at column {} of the stage", slots,
                                            text_of(object.type), column));
                }
                const bool waits = object.type == zephra::ObjectType::knife;
                // An object spawned at 400 whose picture has its left edge at 0 is gone at 400 +
                // 720 = 1120. Its slot may be taken again at 1120, but not at 1100.
                earlier.push_back(now +
                                  (waits ? knife_reach : widest_screen - picture_of(object, level).left()));
            }
        }
    }
}

// The first world shows each of these in every stage, so that every run meets them from its start.
struct Sight {
    std::string_view what;
    // A plain function pointer, which is enough because the lambdas below capture nothing.
    bool (*is_one)(const zephra::PoolSpec& spec);
};

constexpr Sight first_sights[] = {
    {"wire", [](const zephra::PoolSpec& spec) { return spec.name == zephra::BodyKind::line; }},
    {"ball",
     [](const zephra::PoolSpec& spec) {
         return spec.type == zephra::ObjectType::tang1 || spec.type == zephra::ObjectType::tang2;
     }},
    {"ride",
     [](const zephra::PoolSpec& spec) {
         using enum zephra::ObjectType;
         return spec.type == item_fly || spec.type == item_dog || spec.type == item_tuttle;
     }},
    {"item box",
     [](const zephra::PoolSpec& spec) {
         using enum zephra::ObjectType;
         return spec.type == item_magnet || spec.type == item_shield || spec.type == item_x2;
     }},
    {"sky ball", [](const zephra::PoolSpec& spec) { return spec.type == zephra::ObjectType::tang3; }},
};

void check_first_sights(const Stage& stage) {
    for (const Sight& sight : first_sights) {
        // One object in one cell is enough, whatever its column or level.
        const auto shows_it = [&](const Column& column) {
            return std::ranges::any_of(column, [&](const Cell& cell) {
                return std::ranges::any_of(zephra::objects_of_cell(cell.code), [&](const auto& object) {
                    return sight.is_one(spec_of(object.type));
                });
            });
        };
        if (std::ranges::none_of(stage.grid, shows_it))
            throw Fault(stage.place, fmt::format("{} has no {}, which the first world shows in every stage",
                                                 stage.spec.name, sight.what));
    }
}

MapSpec spec_named(const StageSource& stage) {
    const std::vector<MapSpec> all = catalogue();
    const auto found = std::ranges::find(all, stage.name, &MapSpec::name);
    if (found == all.end()) throw Fault(stage.place, fmt::format("the game has no stage '{}'", stage.name));
    // Returned as a copy, since the list it was found in ends with this function.
    return *found;
}

Stage build_stage(const Source& source, const StageSource& plan) {
    Stage stage{spec_named(plan), plan.place};
    for (const Step& step : plan.steps) {
        stage.segments.push_back(&source.segment_of(step));
        // The segment is already in the list and counts itself, so its third use is the one
        // refused, at the place of that step. World 0 may repeat a segment as often as it likes.
        if (stage.spec.world != 0 && std::ranges::count(stage.segments, stage.segments.back()) > most_repeats)
            throw Fault(step.place, fmt::format("'{}' comes more than twice", step.segment));
    }
    // World 0 is laid out as a map that repeats, so ground at its last column runs on into its
    // first.
    stage.grid = lay_out(stage.segments, stage.spec.world == 0);
    if (std::ssize(stage.grid) != stage.spec.columns) {
        throw Fault(plan.place, fmt::format("{} has {} columns, not {}", plan.name, stage.grid.size(),
                                            stage.spec.columns));
    }
    // Comes after the length check, so a stage of the wrong length is reported as that and not by
    // what it does to the pools.
    check_pools(stage.grid);
    if (stage.spec.world == 1) check_first_sights(stage);
    return stage;
}

void check_segments(const Source& source, const std::vector<Stage>& stages) {
    std::set<const Segment*> used;
    // Sets, so a segment that several stages of a world share counts once towards the number it
    // needs.
    std::map<int, std::set<const Segment*>> of_world;
    for (const Stage& stage : stages) {
        used.insert(stage.segments.begin(), stage.segments.end());
        of_world[stage.spec.world].insert(stage.segments.begin(), stage.segments.end());
    }
    // Goes by the source and not by the stages, as only the source knows the segments that no
    // stage took.
    for (const Segment& segment : source.segments) {
        if (!used.contains(&segment))
            throw Fault(segment.place, fmt::format("no stage has '{}'", segment.name));
    }
    for (const Stage& stage : stages) {
        if (stage.spec.world != 0 && std::ssize(of_world[stage.spec.world]) < fewest_segments)
            throw Fault(stage.place, fmt::format("a world needs {} segments of its own", fewest_segments));
    }
}

void check_every_code_is_used(const std::vector<Stage>& stages) {
    std::set<int> used;
    for (const Stage& stage : stages) {
        for (const Column& column : stage.grid) {
            for (const Cell& cell : column) used.insert(cell.code);
        }
    }
    for (int code = 1; code <= code_count; ++code) {
        // Codes that spawn nothing are exempt. The 0 of empty cells is in the set too, but the
        // loop starts at 1.
        if (!zephra::objects_of_cell(code).empty() && !used.contains(code))
            throw std::runtime_error(
                fmt::format("no stage has a '{}' (code {})", tileset_of(code).name, code));
    }
}

}  // namespace

std::vector<Stage> build_stages(const Source& source) {
    std::vector<Stage> stages;
    for (const StageSource& plan : source.stages) {
        Stage stage = build_stage(source, plan);
        // Twins have the same segments in the same order; the same segments in another order make
        // a different stage. The new stage is added only afterwards, or it would find itself.
        const auto twin = std::ranges::find(stages, stage.segments, &Stage::segments);
        if (twin != stages.end())
            throw Fault(plan.place, fmt::format("{} is just like {}", plan.name, twin->spec.name));
        stages.push_back(std::move(stage));
    }
    check_segments(source, stages);
    return stages;
}

void check_whole_game(const std::vector<Stage>& stages) {
    std::set<std::string> names;
    for (const Stage& stage : stages) {
        if (!names.insert(stage.spec.name).second) throw Fault(stage.place, "this stage is drawn twice");
    }
    // build_stage has refused names that the catalogue lacks, so with this loop the stages and the
    // catalogue match one to one.
    for (const MapSpec& spec : catalogue()) {
        if (!names.contains(spec.name)) throw std::runtime_error(fmt::format("no source has {}", spec.name));
    }
    check_every_code_is_used(stages);
}

}  // namespace maps
