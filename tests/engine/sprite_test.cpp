/*
 * Checks sprite animation from sheet JSON on disk through to quads in the draw list. The fixture
 * writes two sheets, the tests build factories over them, and sprites are stepped a frame at a
 * time while their frame numbers are recorded. Other tests rewrite or damage a sheet and expect a
 * fresh read or an error that names it. A sheet has to be written before the factory that reads it
 * is made.
 */
#include <nlohmann/json.hpp>

#include "engine/engine_test.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Frame boxes of 30 x 20 units at two pixels a unit, each trimmed to 10 x 10 pixels.
json set_table(const std::string& name, int count, int rate, int loops, double x_reference = 0) {
    // Starts as a JSON null and becomes an array at the first push_back, so a count of 0 would
    // write null here.
    json frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back({{"name", name + "-" + std::to_string(i + 1)},
                          {"spriteColorRect", {{"x", 8}, {"y", 4}}},
                          {"textureRect", {{"x", i * 10}, {"y", 0}, {"width", 10}, {"height", 10}}},
                          {"spriteSourceSize", {{"width", 60}, {"height", 40}}},
                          {"spriteTrimmed", true}});
    }
    return {{"name", name},
            {"frameCount", count},
            {"frameRate", rate},
            {"loopCount", loops},
            {"xReference", x_reference},
            {"yReference", 0},
            {"spriteSourceSize", {{"width", 30}, {"height", 20}}},
            {"unscaledSpriteRect", {{"x", 0}, {"y", 0}, {"width", 30}, {"height", 20}}},
            {"frames", frames}};
}

class Animations : public EngineTest {
protected:
    Animations() {
        write_sheet("ninja", {set_table("run", 3, 30, 0), set_table("attack", 2, 60, 1, -4)});
        write_sheet("dust", {set_table("puff", 1, 10, 0)});
    }

    void write_sheet(const std::string& name, const std::vector<json>& sets) {
        write_resource("data/sheets/" + name + ".json", json{{"density", 2}, {"sets", sets}}.dump());
    }

    // Steps before it reads, so the first number is the frame shown after one tick. Successive
    // calls on one sprite carry on from where the last one stopped.
    std::vector<int> watch(Sprite sprite, int count) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            frames(1);
            seen.push_back(sprite.frame());
        }
        return seen;
    }
};

TEST_F(Animations, SetsLoopOrStopAtTheirOwnRate) {
    const Sprite ninja = stage.add_sprite(game.sprites.factory({"ninja", "dust"}));
    EXPECT_EQ(ninja.sequence(), "run");
    EXPECT_THAT(watch(ninja, 3), ElementsAre(1, 1, 1));
    // At a rate of 30 a frame lasts two ticks, and 3 wraps to 1 because the loop count is 0.
    EXPECT_THAT(watch(ninja.play(), 8), ElementsAre(1, 2, 2, 3, 3, 1, 1, 2));
    EXPECT_THAT(watch(ninja.pause(), 2), ElementsAre(2, 2));
    EXPECT_THAT(watch(ninja.set_time_scale(2).play(), 2), ElementsAre(3, 1));
    // Half of 60 a second is again two ticks a frame. With a loop count of 1 the set halts on its
    // last frame, 2.
    EXPECT_THAT(watch(ninja.set_time_scale(0.5).play("attack"), 6), ElementsAre(1, 2, 2, 2, 2, 2));
    EXPECT_FALSE(ninja.playing());

    EXPECT_THROW(ninja.play("fly"), std::runtime_error);
    EXPECT_EQ(ninja.sequence(), "attack");
    EXPECT_EQ(ninja.play("puff").sequence(), "puff");
}

TEST_F(Animations, ATrimmedFrameIsDrawnWhereItsBoxAndReferencePutIt) {
    stage.add_sprite(game.sprites.factory({"ninja"}), "attack", {.x = 100, .y = 100}).set_frame(2);
    const Quad& quad = game.display.draw_list().at(0);
    // The left edge is 100, plus 4 for the reference of -4, less half the box width, plus the trim
    // of 8 pixels or 4 units: 93. The top is 100 - 10 + 2 = 92.
    EXPECT_EQ(quad.corners[0], (Vec2{100 + 4 - 15 + 4, 100 - 10 + 2}));
    EXPECT_EQ(quad.corners[2], quad.corners[0] + (Vec2{5, 5}));
    // Frame 2 starts 10 pixels in; 10/80 and 10/40 give these fractions, so they hold for a
    // picture of 80 x 40 pixels.
    EXPECT_EQ(quad.source, (Rect{0.125, 0, 0.125, 0.25}));
}

TEST_F(Animations, DisposingAFactoryLeavesAnotherOverTheSameSheetPlaying) {
    SpriteFactory preview = game.sprites.factory({"ninja"});
    SpriteFactory companion = game.sprites.factory({"ninja"});
    EXPECT_NE(preview.find("run").sheet, companion.find("run").sheet);
    // Numbering starts at 1 and runs on through the sheet: run takes 1 to 3, so attack starts at
    // 4.
    EXPECT_EQ(preview.find("attack").set->startFrame, 4);
    const Sprite pet = stage.add_sprite(companion, "run", {.playing = true});

    preview.dispose();
    EXPECT_EQ(game.sprites.module("ninja").sheet(), nullptr);
    companion.dispose();
    // The pet was made from companion and must keep playing after both factories are disposed.
    EXPECT_THAT(watch(pet, 2), ElementsAre(1, 2));
}

TEST_F(Animations, ASheetThatHasChangedSinceItWasReadIsReadAgain) {
    EXPECT_TRUE(game.sprites.factory({"ninja"}).has("attack"));
    write_sheet("ninja", {set_table("fly", 2, 30, 0)});
    const SpriteFactory changed = game.sprites.factory({"ninja"});
    EXPECT_TRUE(changed.has("fly"));
    EXPECT_FALSE(changed.has("attack"));
    write_resource("data/sheets/ninja.json", "{\"sets\": [");
    EXPECT_THAT([&] { game.sprites.factory({"ninja"}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("ninja")));
}

TEST_F(Animations, AMissingOrBrokenSheetIsNamed) {
    json short_of_frames = set_table("run", 2, 30, 0);
    // Claims one frame more than the table lists.
    short_of_frames["frameCount"] = 3;
    write_sheet("short", {short_of_frames});
    write_sheet("missing_picture", {set_table("run", 2, 30, 0)});
    write_resource("data/sheets/torn.json", "{\"sets\": [");

    for (const std::string name : {"absent", "short", "missing_picture", "torn"}) {
        EXPECT_THAT([&] { game.sprites.factory({name}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace engine
