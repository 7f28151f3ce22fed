/*
 * Runs the baker on small SVG sources in a temporary folder and looks at the files it writes and
 * the faults it reports. draw() and write_file() put the inputs in place, run() bakes them into
 * out, and many tests then change an input and bake again, so the runs within a test build on each
 * other. The last test calls the PNG encoder directly.
 */
#include <gmock/gmock.h>
#include <unistd.h>
#include <zlib.h>

#include "art/baked.hpp"
#include "baker/bake.hpp"

namespace baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::uint32_t red = 0xffff0000, blue = 0xff0000ff;
const std::string square = R"(<rect width="10" height="10" fill="red"/>)";

std::string picture(const std::string& name, const std::string& content) {
    return "<symbol data-picture='images/" + name + ".png' viewBox='0 0 40 20'>" + content + "</symbol>";
}

class Baker : public testing::Test {
protected:
    // Runs after a failed ASSERT too, so the next test in this process does not meet old files.
    ~Baker() override { fs::remove_all(home); }

    void draw(const std::string& name, const std::string& content, const std::string& attributes = "") {
        write_file(home / "art" / (name + ".svg"), "<svg xmlns:xi='http://www.w3.org/2001/XInclude' " +
                                                       attributes + ">" + content + "</svg>");
    }
    // An empty name bakes all sources; otherwise it is the name of one source without its
    // extension.
    Outcome run(const std::string& only = "") { return bake({home, out, only}); }

    // The process id keeps tests that run side by side out of each other's folder. This member
    // must stay declared before out, which is built from it.
    const fs::path home = fs::temp_directory_path() / ("zephra-baker-" + std::to_string(getpid()));
    const fs::path out = home / "out";
};

TEST_F(Baker, RedrawsOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    draw("part", "<rect id='a' width='9' height='9' fill='red'/>");
    draw("one",
         "<xi:include href='part.svg'/>" + picture("user", "<use href='#a'/>") + picture("other", square));
    draw("two", picture("doomed", square));
    write_file(out / "sounds/coin.wav", "not ours");
    ASSERT_THAT(run().faults, IsEmpty());
    EXPECT_EQ(run().baked, 0);

    draw("part", "<rect id='a' width='9' height='9' fill='blue'/>");
    // Both pictures of one.svg share the include, but only user draws #a, so just one is redrawn.
    EXPECT_EQ(run("one").baked, 1);
    EXPECT_EQ(read_png(out / "images/user.png").at(5, 5), blue);
    EXPECT_TRUE(fs::exists(out / "images/doomed.png"));

    fs::remove(home / "art/two.svg");
    fs::remove(out / "images/other.png");
    // The one picture baked is other.png, which was deleted. doomed.png goes because its source is
    // gone, and coin.wav stays because the baker did not write it.
    EXPECT_EQ(run().baked, 1);
    EXPECT_FALSE(fs::exists(out / "images/doomed.png"));
    EXPECT_TRUE(fs::exists(out / "sounds/coin.wav"));
}

TEST_F(Baker, ABrokenSourceIsNamedAndTheOthersStillBake) {
    // Each pair holds the content of broken.svg and a clue that must appear in its single fault.
    // The entry that bakes "good" claims a path a.svg already has, so its clue is the name of that
    // other source.
    const std::pair<std::string, std::string> cases[] = {
        {"<g>", "line 1"},
        {"<xi:include href='gone.svg'/>", "gone.svg"},
        {"<g id='twin'/><g id='twin'/>", "twin"},
        {picture("b", "<use href='#typo'/>"), "typo"},
        {picture("b", "<rect fill='url(#paint)'/>"), "paint"},
        {picture("b", "<text font-size='9' data-caption='hello'/>"), "lang/en_US.txt lacks \"hello\""},
        {picture("good", square), "art/a.svg"},
        {"<symbol data-picture='images/b.png'/>", "viewBox"},
    };
    draw("a", picture("good", square));
    for (const auto& [content, clue] : cases) {
        // Without this, good.png could be left from an earlier round and would prove nothing about
        // this one.
        fs::remove_all(out / "images");
        draw("broken", content);
        EXPECT_THAT(run().faults, ElementsAre(AllOf(StartsWith("art/broken.svg: "), HasSubstr(clue))));
        EXPECT_TRUE(fs::exists(out / "images/good.png")) << content;
    }
}

TEST_F(Baker, CaptionsAreSetInEachLanguageAndShrunkToFit) {
    // The angle brackets and the ampersand must be drawn as text and not read as markup, and the
    // line's carriage return must not become part of the caption.
    write_file(home / "lang/en_US.txt", "go = A very long <caption> & more\r\n");
    write_file(home / "lang/ko_KR.txt", "go=가\n");
    write_file(home / "lang/ja_JP.txt", "go=スタートしましょう\n");
    draw("a", picture("btn/go", "<text x='2' y='15' font-size='14' data-caption='go' data-max-width='30'/>"));
    ASSERT_THAT(run().faults, IsEmpty());
    const auto ink_width = [&](const char* locale) {
        // These pictures have three pixels to a unit, so the division makes the ink comparable
        // with data-max-width.
        return ink_of(read_png(out / "images" / locale / "btn/go.png")).width / 3.0;
    };
    // The two long captions shrink until they just fill the 30 units. The single Korean letter
    // already fits and keeps its size of 14, hence about 11 units of ink.
    EXPECT_NEAR(ink_width("en_US"), 29, 2);
    EXPECT_NEAR(ink_width("ja_JP"), 29, 2);
    EXPECT_NEAR(ink_width("ko_KR"), 11, 3);

    // With a least size the same shrinking becomes a fault: the English caption would need a size
    // between 2 and 3, under the 9 allowed.
    draw("a", picture("btn/go",
                      "<text font-size='14' data-caption='go' data-max-width='30' data-least-size='9'/>"));
    EXPECT_THAT(run().faults,
                ElementsAre(AllOf(HasSubstr("caption \"go\" in en_US shrinks to 2."), HasSubstr("below 9"))));
}

TEST_F(Baker, ASheetPosesItsOwnPartsAndSharesEqualFrames) {
    draw("pose", R"(<rect id="head" width="4" height="4" fill="red"/>
        <symbol data-set="run" viewBox="0 0 30 10"><use href="#head" y="3" data-frames-x="2 | 20"/></symbol>)");
    draw("hero", R"(<rect id="head" width="4" height="4" fill="blue"/><xi:include href="pose.svg"/>)",
         "data-sheet='hero' data-density='2'");
    const Json run_set{{"name", "run"}, {"frameCount", 4}, {"xReference", 0}, {"yReference", 0}};
    Json reversed = run_set;
    reversed.update({{"name", "run reverse"}, {"reverses", "run"}});
    write_file(home / "data/sheets/hero.json", Json{{"sets", {run_set, reversed}}}.dump());
    ASSERT_THAT(run().faults, IsEmpty());

    const Json sets = read_json(out / "data/sheets/hero.json")["sets"];
    const Json& frames = sets[0]["frames"];
    // At a density of 2 the head at (2, 3) starts at pixel (4, 6), and the recorded rectangle
    // starts one pixel before it, at (3, 5). The second pose gives 20 * 2 - 1 = 39. Only the
    // offsets differ, so both frames share one place in the atlas.
    EXPECT_EQ(frames[0]["spriteColorRect"], (Json{{"x", 3}, {"y", 5}}));
    EXPECT_EQ(frames[1]["spriteColorRect"]["x"], 39);
    EXPECT_EQ(frames[1]["textureRect"], frames[0]["textureRect"]);
    // The reversed set begins with the last frame of run.
    EXPECT_EQ(sets[1]["frames"][0]["spriteColorRect"]["x"], 39);
    // hero.svg and the included pose.svg both define "head"; blue shows that the sheet's own part
    // is the one drawn.
    EXPECT_EQ(crop(read_png(out / "hero.png"), rect_of(frames[0]["textureRect"])).at(1, 1), blue);

    reversed["width"] = 31;
    write_file(home / "data/sheets/hero.json", Json{{"sets", {run_set, reversed}}}.dump());
    EXPECT_THAT(run().faults, ElementsAre(HasSubstr("differs from its table")));
}

TEST(Png, CarriesItsDensityAndBleedsColourUnderTransparentPixels) {
    const std::string png = encode_png({2, 1, {red, 0}}, 1.5);
    // The signature takes 8 bytes, the header chunk 25 and the next chunk's length 4, so its type
    // starts at 37. The literal is split after \0, as "\01" would be read as one octal escape, and
    // the length is given because the zero byte would end the string.
    EXPECT_EQ(png.substr(37, 15), std::string("tEXtdensity\0"
                                              "1.5",
                                              15));

    const std::size_t data = png.find("IDAT") + 4;
    // A row is one filter byte and two RGBA pixels of four bytes. The last 1 is added to the first
    // pixel's alpha of 255 and wraps to 0.
    std::vector<Bytef> row(9);
    uLongf size = row.size();
    ASSERT_EQ(uncompress(row.data(), &size, reinterpret_cast<const Bytef*>(&png[data]), png.size() - data),
              Z_OK);
    // The second pixel is stored as its difference from the first: the same colour, and no alpha.
    EXPECT_THAT(row, ElementsAre(1, 255, 0, 0, 255, 0, 0, 0, 1));
}

}  // namespace
}  // namespace baker
