#include "engine/engine_test.hpp"
#include "engine/text/utf8.hpp"
#include "engine/text/wrap.hpp"

namespace engine {
namespace {

using Texts = EngineTest;

TEST(Wrapping, BreaksWhereEachLanguageAllows) {
    // Tells wrap whether a line fits. The view is a copy, so taking characters off it leaves the
    // caller's line whole.
    const auto five_characters = [](std::string_view line) {
        for (int i = 0; i < 5 && !line.empty(); ++i) take_character(line);
        return line.empty();
    };
    // A word longer than a line is cut, as in "shuri" and "ken". The full stop 。 may not open a
    // line, so it pulls る down with it. A lone lead byte of UTF-8 counts as one character, which
    // makes the last case exactly five.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {""}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a shuriken", {"a", "shuri", "ken"}},
        {"닌자가 달린다", {"닌자가", "달린다"}},
        {"忍者が走り出す", {"忍者が走り", "出す"}},
        {"忍者が走る。次", {"忍者が走", "る。次"}},
        {"abcd\xe3", {"abcd\xe3"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(wrap(text, five_characters), lines) << text;
}

TEST_F(Texts, KeepTheirAnchorAndShrinkToFit) {
    const Text gold =
        stage.add_text("12", {.x = 200, .y = 50, .size = 20, .anchor = Anchor::right, .max_width = 50});
    EXPECT_EQ(gold.screen_bounds(), (Rect{180, 40, 20, 20}));
    // Ten characters would be 100 wide; the limit of 50 halves both width and height. The right
    // edge stays at 200 and the middle at 50.
    EXPECT_EQ(gold.set_text("1234567890").screen_bounds(), (Rect{150, 45, 50, 10}));
    // Shrinking does not stick: 30 fits, so the text is back at full size.
    EXPECT_EQ(gold.set_text("123").screen_bounds(), (Rect{170, 40, 30, 20}));
}

TEST_F(Texts, ABoxAlignsItsLinesAndHoldsThemAll) {
    stage.add_text(
        "aaa bbb c",
        {.size = 20, .anchor = Anchor::top_left, .width = 40, .height = 20, .align = Align::right});
    const DrawList& lines = game.display.draw_list();
    // At size 20 the words need three lines, 60 high. At size 10 "aaa bbb" is 35 wide and fits in
    // 40, leaving two lines of 10 that fill the box.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].corners[2], (Vec2{40, 10}));
    EXPECT_EQ(lines[1].corners[2], (Vec2{40, 20}));
}

TEST_F(Texts, BitmapTextIsSpacedAndKernedInOneOrderOnly) {
    write_resource("data/fonts/time.json", R"({
        "info": {"file": "time.png"}, "common": {"lineHeight": 68},
        "chars": [
            {"id": 46, "x": 20, "y": 0, "width": 5, "height": 5, "xoffset": -3, "yoffset": 40, "xadvance": 15},
            {"id": 48, "x": 0, "y": 0, "width": 20, "height": 16, "xoffset": 1, "yoffset": 30, "xadvance": 35}],
        "kerning": [{"first": 48, "second": 46, "amount": -6}]})");
    game.display.register_charset("time", "time");

    const BitmapText label =
        stage.add_bitmap_text("time", ".x0", {.x = 100, .y = 50, .anchor = Anchor::right});
    // The x has no glyph and adds nothing, not even spacing: 15 + 2 + 35 = 52. The pair is kerned
    // as "0." and not as ".0".
    EXPECT_EQ(label.screen_bounds(), (Rect{48, 42, 52, 16}));
    // Here the kerning applies: 35 + 2 - 6 + 15 = 46. The height spans the glyphs, from offset 30
    // to 46, and not the line height of 68.
    EXPECT_EQ(label.set_text("0.").screen_bounds(), (Rect{54, 42, 46, 16}));
    const Quad& dot = game.display.draw_list().at(1);
    EXPECT_EQ(dot.corners[0], (Vec2{54 + 35 + 2 - 6 - 3, 52}));
    EXPECT_EQ(dot.source, (Rect{0.5, 0, 0.125, 0.25}));
    EXPECT_THROW(stage.add_bitmap_text("unknown", ""), std::runtime_error);
}

}  // namespace
}  // namespace engine
