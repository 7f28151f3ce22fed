// What the runner stands on: each world on a ground of its own, drawn where its feet rest.
#include <map>

#include "app/balance.hpp"
#include "game/run/cell_codes.hpp"
#include "game/run/map_shelf.hpp"
#include "game/run/stage_map.hpp"
#include "game/scene/ground_looks.hpp"
#include "game/scene/pool_table.hpp"
#include "game/scene/start_coin.hpp"
#include "platform/video/png.hpp"
#include "support/game_test.hpp"

namespace zephra {
namespace {

constexpr int worlds = balance.stageSetForLevels.size();

const PoolSpec& spec_of(ObjectType type) {
    return *std::ranges::find(pool_table(), type, &PoolSpec::type);
}

bool is_ground(ObjectType type) {
    return spec_of(type).name == BodyKind::platform && type != ObjectType::cloud;
}

class Ground : public support::GameTest {
protected:
    // Starts every piece of ground of the stage as its columns would, far off the screen, and tells which
    // picture covers the most of it.
    std::string main_ground(const Stage& stage) {
        Game& game = this->game();
        const MapReading map = game.maps->take(engine().files, map_path(stage));
        EXPECT_TRUE(map.cells) << map.fault;
        game.state.current_stage = stage.name;
        std::map<std::string, double> widths;
        for (const int code : map.cells.value_or(std::vector<int>{})) {
            for (const CellObject& object : objects_of_cell(code)) {
                if (!is_ground(object.type)) continue;
                const RunObject& piece = startCoin(game, object.type, {.x = -5000, .y = -5000});
                const std::string picture =
                    piece.ground ? piece.ground.path() : join("images/", spec_of(object.type).image, ".png");
                widths[picture] += piece.node.width();
            }
        }
        EXPECT_FALSE(widths.empty()) << stage.name << " has no ground";
        return std::ranges::max_element(widths, {}, [](const auto& entry) { return entry.second; })->first;
    }
};

TEST_F(Ground, EachWorldsStagesStandOnAGroundThatNoOtherWorldsMainGroundShares) {
    to_lobby();
    // Played in order, so that each world takes the pieces that the world before has dressed.
    std::map<int, std::map<std::string, int>> stages_on;
    std::map<std::string, std::vector<int>> worlds_on;
    for (int world = 1; world <= worlds; ++world) {
        for (int number = 1; number <= balance.stageSetForLevels[world - 1]; ++number) {
            const std::string picture = main_ground(Stage::world(world, number));
            if (stages_on[world][picture]++ == 0) worlds_on[picture].push_back(world);
        }
    }
    std::map<std::string, std::vector<int>> mains;
    for (const auto& [world, pictures] : stages_on) {
        const auto main =
            std::ranges::max_element(pictures, {}, [](const auto& entry) { return entry.second; });
        mains[main->first].push_back(world);
    }
    for (const auto& [picture, its_worlds] : mains) {
        EXPECT_THAT(its_worlds, testing::SizeIs(1)) << "these worlds share their main ground, " << picture;
        EXPECT_THAT(worlds_on[picture], testing::ElementsAreArray(its_worlds))
            << "these worlds have stages that stand on " << picture;
    }
}

TEST_F(Ground, APieceShowsTheLookOfTheWorldItIsStartedIn) {
    to_lobby();
    Game& game = this->game();
    const auto start = [&](std::string_view stage, ObjectType type) {
        game.state.current_stage = stage;
        const RunObject& piece = startCoin(game, type, {.x = -5000, .y = -5000});
        return piece.ground.path();
    };
    // A pool is a ring: the piece taken last time is taken again after as many more as it holds.
    const auto around = [&](std::string_view stage, ObjectType type) {
        for (std::size_t turn = 1; turn < game.arr.pools[type].slots.size(); ++turn) start(stage, type);
        return start(stage, type);
    };
    EXPECT_EQ(start("6_2", ObjectType::platform_center), "images/platform/dune_center.png");
    EXPECT_EQ(around("8_1", ObjectType::platform_center), "images/platform/center.png");
    EXPECT_EQ(start("6_4", ObjectType::platform_center), "images/platform/dune_center.png");
    EXPECT_EQ(around("ready", ObjectType::platform_center), "images/platform/center.png");
    EXPECT_EQ(start("sky3", ObjectType::platform_center), "images/platform/center.png");
    EXPECT_EQ(start("7_5", ObjectType::platform_floor_2), "images/platform/glazed_2.png");
    EXPECT_EQ(around("2_1", ObjectType::platform_floor_2), "images/platform/floor_2.png");
}

// A world's look is drawn on the outline of the piece that it stands for, so feet rest on its drawn top.
TEST_F(Ground, EveryWorldsLookHasTheTopEdgeOfThePieceItStandsFor) {
    const auto picture = [&](const char* name) {
        return platform::load_png(setup.options.resources / join("images/", name, ".png"));
    };
    // The topmost row that is more than half opaque, in each column of pixels.
    const auto top_edge = [](const platform::Bitmap& bitmap) {
        std::vector<int> edge;
        for (int x = 0; x < bitmap.width; ++x) {
            int y = 0;
            while (y < bitmap.height && bitmap.at(x, y).a < 128) ++y;
            edge.push_back(y);
        }
        return edge;
    };
    int looks = 0;
    for (const PoolSpec& spec : pool_table()) {
        const char* plain = ground_picture(spec.type, 0);
        if (!plain) continue;
        const platform::Bitmap usual = picture(plain);
        for (int world = 1; world <= worlds; ++world) {
            const char* own = ground_picture(spec.type, world);
            if (std::string_view{own} == plain) continue;
            ++looks;
            const platform::Bitmap drawn = picture(own);
            ASSERT_EQ(std::pair(drawn.width, drawn.height), std::pair(usual.width, usual.height)) << own;
            EXPECT_EQ(top_edge(drawn), top_edge(usual)) << own << " against " << plain;
        }
    }
    EXPECT_GT(looks, 0);
}

TEST(WorldOfStage, IsTheNumberBeforeTheUnderscoreOfAWorldStage) {
    const std::pair<const char*, int> names[] = {{"6_2", 6},  {"1_3", 1},    {"ready", 0},
                                                 {"sky1", 0}, {"ending", 0}, {"tutorial1_jump", 0},
                                                 {"", 0},     {"7", 0}};
    for (const auto& [name, world] : names) EXPECT_EQ(world_of_stage(name), world) << name;
}

}  // namespace
}  // namespace zephra
