/*
 * Draws small scenes through the rig and checks the colours of the captured frames. A test adds
 * shapes and pictures to the stage, captures into the fixture's frame, and reads it back by pixel,
 * which takes units, or by ink, which gives the box of what was drawn. Pictures are mostly one row
 * of colours saved as PNG in a temporary resources folder, so that the expected values can be
 * worked out by hand.
 */
#include <fstream>

#include "platform/video/png.hpp"
#include "support/rig_test.hpp"

namespace platform {
namespace {

using engine::Color;
using testing::HasSubstr;

constexpr Color red{255, 0, 0}, green{0, 255, 0}, clear{0, 0, 0, 0};

MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    // Three steps of tolerance per channel leave room for rounding in blending and filtering.
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// 480 x 320 units at 2 pixels a unit, between bars 20 pixels wide.
struct Drawing : support::RigTest {
    harness::TempDirectory resources;
    Bitmap frame;

    Drawing() {
        // The link is made while the options still name the original resources; the next line
        // points them at the temporary folder, which would otherwise have no fonts.
        std::filesystem::create_symlink(setup.options.resources / "fonts", resources.path() / "fonts");
        setup.options.resources = resources.path();
        setup.options.model = "iPad";
        setup.options.screen = {1000, 640};
        start();
    }

    engine::Group stage() { return engine().display.stage(); }
    Color pixel(double x, double y) {
        // Adds the left bar and doubles: x = 50 is column 120, x = -0.5 is column 19, the last of
        // the left bar, and x = 480 is column 980, the first of the right bar.
        return frame.at(static_cast<int>(20 + 2 * x), static_cast<int>(2 * y));
    }

    std::string picture(const std::string& name, const std::vector<Color>& row) {
        Bitmap bitmap{static_cast<int>(row.size()), 1};
        bitmap.pixels = row;
        save_png(bitmap, resources.path() / name);
        return name;
    }

    void fill(engine::Group group, Color color, double alpha = 1) {
        // Rectangles are placed by their centre, so this one runs from -210 to 690 across, past
        // the stage on all sides. What bounds it is the clip of its group, or the bars.
        group.add_rect({.x = 240, .y = 160, .width = 900, .height = 900, .color = color, .alpha = alpha});
    }

    /// The box of all that is not black, in units.
    engine::Rect ink() {
        std::optional<engine::Rect> box;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Each pixel counts as a square of half a unit, and the box grows to take it in.
                // Only the red channel is tested, so pure green or blue is not seen; a frame
                // without ink gives an empty rectangle.
                const engine::Rect dot{(x - 20) / 2.0, y / 2.0, 0.5, 0.5};
                if (frame.at(x, y).r > 64) box = box.value_or(dot).united(dot);
            }
        }
        return box.value_or(engine::Rect{});
    }
};

TEST_F(Drawing, BlendsAddsTintsAndKeepsOutOfTheBars) {
    const std::string plain = picture("plain.png", {engine::white});
    fill(stage(), {0, 0, 200});
    stage().add_image(plain, {.x = 50, .y = 50, .width = 20, .alpha = 0.5}).set_tint(red);
    stage().add_image(plain, {.x = 100, .y = 50, .width = 20, .blend = engine::Blend::add}).set_tint(green);
    frame = capture();
    // White tinted red at half strength over blue 200 gives 255 / 2 = 128 red and 200 / 2 = 100
    // blue. The added green below leaves the blue whole.
    EXPECT_THAT(pixel(50, 50), IsAbout(128, 0, 100));
    EXPECT_THAT(pixel(100, 50), IsAbout(0, 255, 200));
    EXPECT_THAT(pixel(0, 0), IsAbout(0, 0, 200));
    EXPECT_THAT(pixel(-0.5, 0), IsAbout(0, 0, 0));
    EXPECT_THAT(pixel(480, 319), IsAbout(0, 0, 0));
}

TEST_F(Drawing, LeavesNoDarkFringesAndNoSeams) {
    // The clear pixels are black underneath. Mixing their colour into the white neighbour without
    // regard to alpha would show as grey fringes on the white ground.
    const std::string blob = picture("blob.png", {clear, clear, engine::white, clear});
    const std::string tile = picture("tile.png", std::vector(600, green));
    fill(stage(), engine::white);
    stage().add_image(blob, {.x = 100, .y = 50, .width = 160});
    // The tiles abut at fractions of a pixel, from -6.28 to 293.42, and so cover all of the
    // stretch read below. A gap or a half-covered edge between two of them would let the white
    // through.
    for (int i = 0; i < 9; ++i)
        stage().add_image(tile, {.x = 10.37 + i * 33.3, .y = 200, .width = 33.3, .height = 9});
    frame = capture();
    for (double x = 0; x < 290; x += 0.5) {
        ASSERT_THAT(pixel(x, 50), IsAbout(255, 255, 255)) << x;
        ASSERT_THAT(pixel(x, 200), IsAbout(0, 255, 0)) << x;
    }
}

TEST_F(Drawing, APictureWithEmptyMarginsStaysInPlaceWhenMirrored) {
    std::vector row(100, clear);
    // The dash covers 70 to 80 of 100, which is 220 to 230 on a picture that spans 150 to 250.
    // Mirrored about its centre at 200 it must lie at 170 to 180, so the empty margins have to
    // count.
    std::fill_n(&row[70], 10, red);
    stage()
        .add_image(picture("dash.png", row), {.x = 200, .y = 50, .width = 100, .height = 10})
        .set_x_scale(-1);
    frame = capture();
    EXPECT_NEAR(ink().left(), 170, 0.6);
    EXPECT_NEAR(ink().right(), 180, 0.6);
}

TEST_F(Drawing, AFinePatternDrawnSmallBecomesItsMean) {
    std::vector row(240, engine::black);
    // One pixel in four is 200 and the rest are black, a mean of 50. The 240 pixels shrink to 42,
    // nearly six to one, so taking too few of them would show as stripes.
    for (std::size_t x = 0; x < row.size(); x += 4) row[x] = {200, 200, 200};
    stage().add_image(picture("comb.png", row), {.x = 100, .y = 50.25, .width = 21});
    frame = capture();
    for (double x = 91; x < 109; x += 0.5) ASSERT_THAT(pixel(x, 50.25), IsAbout(50, 50, 50)) << x;
}

TEST_F(Drawing, ClipsAndMasks) {
    // The mask is clear for 20 pixels, half opaque for 40 and opaque for 40. A clip is given by
    // its corner, so at x = 140 the mask is read at 40, and red over blue comes out as 128 and
    // 127.
    std::vector row(100, clear);
    std::fill_n(&row[20], 40, Color{0, 0, 0, 128});
    std::fill_n(&row[60], 40, engine::black);
    fill(stage(), {0, 0, 255});
    fill(stage().add_group().set_clip({100, 100, 100, 50}, picture("mask.png", row)), red);
    fill(stage().add_group().set_clip({300, 100, 100, 50}), green);
    frame = capture();
    EXPECT_THAT(pixel(110, 125), IsAbout(0, 0, 255));
    EXPECT_THAT(pixel(140, 125), IsAbout(128, 0, 127));
    // The lower edge is exclusive: the clip runs from 100 to 150, so 149 is inside and 150 is not.
    EXPECT_THAT(pixel(199, 149), IsAbout(255, 0, 0));
    EXPECT_THAT(pixel(199, 150), IsAbout(0, 0, 255));
    EXPECT_THAT(pixel(300, 100), IsAbout(0, 255, 0));
    EXPECT_THAT(pixel(299.5, 100), IsAbout(0, 0, 255));
}

// The layer of a mask is kept from frame to frame while its group stays as it is: each group in sight still
// gets its own, though they share the picture, and one that is resized takes its mask along.
TEST_F(Drawing, EachMaskedGroupKeepsItsOwnMaskFromFrameToFrame) {
    std::vector right_half(100, clear);
    std::fill_n(&right_half[50], 50, engine::black);
    const std::string mask = picture("half.png", right_half);
    const auto left = stage().add_group().set_clip({100, 100, 50, 50}, mask);
    fill(left, red);
    fill(stage().add_group().set_clip({150, 100, 100, 50}), green);
    fill(stage().add_group().set_clip({200, 100, 100, 50}, mask), {0, 0, 255});
    // The second round draws the same groups unchanged, which is when masks kept from the first
    // one come into use.
    for (int repeat = 0; repeat < 2; ++repeat) {
        frame = capture();
        // The mask's edge falls in the middle of each clip: at 125 for the left group and at 250
        // for the right one. At 220 the right group is therefore masked away, and the green
        // beneath it shows.
        EXPECT_THAT(pixel(110, 125), IsAbout(0, 0, 0)) << repeat;
        EXPECT_THAT(pixel(140, 125), IsAbout(255, 0, 0)) << repeat;
        EXPECT_THAT(pixel(220, 125), IsAbout(0, 255, 0)) << repeat;
        EXPECT_THAT(pixel(270, 125), IsAbout(0, 0, 255)) << repeat;
    }
    // Twice as wide, the clip now has its mask's edge at 150. A mask kept at the old width would
    // still leave red at 140.
    left.set_clip({100, 200, 100, 50}, mask);
    frame = capture();
    EXPECT_THAT(pixel(140, 225), IsAbout(0, 0, 0));
    EXPECT_THAT(pixel(160, 225), IsAbout(255, 0, 0));
}

TEST_F(Drawing, EveryScriptIsInkedWhereItsBoxSays) {
    for (const char* words : {"NINJA HERO", "닌자 달리기", "忍者ランナー", "Fiancé"}) {
        const auto text = stage().add_text(words, {.x = 240, .y = 160, .size = 20, .scale = 2});
        const engine::Rect box = text.screen_bounds();
        frame = capture();
        EXPECT_NEAR(ink().left(), box.left(), 5) << words;
        EXPECT_NEAR(ink().right(), box.right(), 5) << words;
        EXPECT_NEAR(ink().center().y, box.center().y, 5) << words;
        // Removed so that the next words are the only ink in the frame.
        text.remove();
    }
}

TEST_F(Drawing, LettersAreKerned) {
    const auto width = [&](const char* words) { return stage().add_text(words, {.size = 100}).width(); };
    // The letters measured apart have no kerning between them, so the pair must come out more than
    // one unit narrower than their sum.
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
}

TEST_F(Drawing, AMissingOrBrokenPictureIsNamedAndTheRestIsStillDrawn) {
    const auto fails_naming = [](const char* file) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(file));
    };
    std::ofstream{resources.path() / "words.png"} << "no picture";
    // The signature and header of a PNG take 33 bytes, so the size is still readable in the 50
    // that remain, and the picture must be refused all the same.
    std::filesystem::resize_file(resources.path() / picture("cut.png", {red}), 50);
    for (const char* name : {"absent.png", "words.png", "cut.png"}) {
        EXPECT_THAT([&] { stage().add_image(name); }, fails_naming(name));
    }

    // Overwrites three bytes near the end and leaves the header and length as they were. Adding
    // the picture therefore succeeds, and the failure comes when its pixels are needed for
    // drawing.
    std::fstream{resources.path() / picture("rotten.png", {red})}.seekp(-24, std::ios::end) << "rot";
    fill(stage(), green);
    stage().add_image("rotten.png", {.x = 50, .y = 50});
    stage().add_rect({.x = 150, .y = 150, .width = 20, .height = 20, .color = red});
    frame = capture();
    EXPECT_THAT(take_errors(), testing::ElementsAre(HasSubstr("rotten.png")));
    EXPECT_THAT(pixel(50, 50), IsAbout(0, 255, 0));
    EXPECT_THAT(pixel(150, 150), IsAbout(255, 0, 0)) << "drawn in the same frame";
    frame = capture();
    EXPECT_THAT(take_errors(), testing::IsEmpty()) << "named once";
}

}  // namespace
}  // namespace platform
