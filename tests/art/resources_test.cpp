/*
 * Checks the baked sheets, pictures and fonts against the tables they come from and the paths the
 * game asks for. Sheets and fonts are compared with their source records and then looked up in the
 * atlas itself, so a correct record over blank pixels still fails. Picture paths are gathered from
 * the language files, from quoted literals in the code and from the ids that the game joins into
 * names. A path counts as met by a file of its own or by the entries of the languages.
 */
#include <regex>
#include <set>

#include "app/ids.hpp"
#include "art/baked.hpp"
#include "baker/language.hpp"
#include "game/lobby/offers.hpp"

namespace baker {
namespace {

// Frames that show an earlier picture of their set on purpose.
const std::set<std::string> repeats{"bigcoin_eff big_coin-7"};

// The list of frames seen starts empty for each set, so different sets may share a picture, but
// frames within one set may not unless they are listed in repeats.
void check_frames(const std::string& sheet, const Json& set, const Bitmap& atlas) {
    std::set<std::string> seen;
    for (const Json& frame : set.at("frames")) {
        const std::string name = sheet + " " + frame.at("name").get<std::string>();
        const Rect place = rect_of(frame.at("textureRect"));
        EXPECT_GT(ink_of(crop(atlas, place)).width, 0) << name << " is blank";
        // The trimmed picture must fit inside the untrimmed frame: an offset of 3 and a width of
        // 10 need a frame at least 13 wide.
        EXPECT_LE(frame["spriteColorRect"]["x"].get<int>() + place.width, frame["spriteSourceSize"]["width"])
            << name;
        EXPECT_LE(frame["spriteColorRect"]["y"].get<int>() + place.height,
                  frame["spriteSourceSize"]["height"])
            << name;
        // Equal pictures share their place in the atlas.
        const bool fresh = seen.insert(frame["textureRect"].dump() + frame["spriteColorRect"].dump()).second;
        // A frame in repeats must match an earlier one, and any other frame must be new. A listed
        // frame that has since got its own picture therefore fails until it is taken off the list.
        EXPECT_EQ(fresh, !repeats.contains(name)) << name;
    }
}

TEST(Sheets, MatchTheirTablesAndEveryFrameDiffers) {
    for (const fs::path& file : fs::directory_iterator(sources / "data/sheets")) {
        const std::string name = file.stem();
        SCOPED_TRACE(name);
        const Json table = read_json(file).at("sets");
        const Json baked = read_json(resources / "data/sheets" / file.filename()).at("sets");
        const Bitmap atlas = read_png(resources / (name + ".png"));
        // The loop uses the same index for both lists, so unequal sizes must end the test here.
        ASSERT_EQ(baked.size(), table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Only the table's keys are compared, since the baked set also holds keys of its own,
            // such as frames.
            for (const auto& [key, value] : table[i].items()) EXPECT_EQ(baked[i].at(key), value) << key;
            EXPECT_EQ(baked[i].at("frames").size(), table[i].at("frameCount"));
            check_frames(name, baked[i], atlas);
        }
    }
}

TEST(Pictures, EveryImageKeyOfEveryLanguageIsBaked) {
    for (const Language& language : read_languages(resources / "lang")) {
        EXPECT_FALSE(language.texts.empty()) << language.locale;
        for (const auto& [key, path] : language.texts) {
            // Here the key is the path as the code writes it, and the text is the path of the
            // picture for this language. Other keys hold ordinary texts.
            if (!key.starts_with("images/")) continue;
            EXPECT_TRUE(fs::exists(resources / path)) << language.locale << ": " << path;
        }
    }
}

TEST(Pictures, EveryPathInTheCodeIsBakedOrLocalised) {
    const Languages languages = read_languages(resources / "lang");
    // Matches a whole path between quotes, such as "images/splash.png". A piece such as
    // "images/pet/" does not match and is covered by built_pictures().
    const std::regex literal(R"re("(images/[\w/.-]+\.png)")re");
    for (const fs::path& file : fs::recursive_directory_iterator(sources / "src")) {
        if (file.extension() != ".cpp" && file.extension() != ".hpp") continue;
        for (const std::string& line : split(read_file(file), "\n")) {
            if (line.starts_with("//") || line.find("images/") == line.npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                const std::string path = (*match)[1];
                const auto has_key = [&](const Language& language) { return language.texts.contains(path); };
                // One language with the key is not enough: where it is missing, the path would
                // lead to no picture. Whether the localised file exists is left to the test of the
                // image keys.
                EXPECT_TRUE(fs::exists(resources / path) || std::ranges::all_of(languages, has_key))
                    << file << ": " << path;
            }
        }
    }
}

// Pictures whose paths the game joins from ids and amounts, which no search of the code would find.
std::vector<std::string> built_pictures() {
    using namespace zephra;
    // This list must be kept in step with the game by hand: a new kind of joined path is not
    // checked until it is added here.
    std::vector<std::string> paths;
    const auto add = [&](std::string_view folder, auto id, std::string_view ending = "") {
        paths.push_back(std::string(folder) + std::string(text_of(id)) + std::string(ending) + ".png");
    };
    for (Character id : all_ids<Character>) {
        add("images/character/", id);
        add("images/character/", id, "_thumb");
    }
    for (Pet id : all_ids<Pet>) add("images/pet/", id);
    // The result screen shows the pets that raise its gold or score beside their bonus.
    for (Pet id : {Pet::octo, Pet::toad, Pet::snail, Pet::snail_non}) add("images/pet/", id, "_thumb");
    for (PetClass id : all_ids<PetClass>) add("images/ui_png/ninmon/lank_", id);
    for (const char* status : {"on", "off"})
        paths.push_back(std::string("images/ui_png/ninmon/dogam_") + status + ".png");
    for (int seconds = 10; seconds <= 60; seconds += 10)
        paths.push_back("images/ui_png/zephratime_" + std::to_string(seconds) + ".png");
    for (const Pack& pack : gold_packs)
        paths.push_back("images/item_cash/gold_" + std::to_string(pack.amount) + ".png");
    for (const Pack& pack : star_packs)
        paths.push_back("images/item_cash/suriken_" + std::to_string(pack.amount) + ".png");
    // The two zeros are fixed text, so this works for one digit only: 9 gives skill_icon_009, but
    // 10 would give skill_icon_0010.
    for (int icon = 1; icon <= 9; ++icon)
        paths.push_back("images/icon_skill/skill_icon_00" + std::to_string(icon) + ".png");
    return paths;
}

TEST(Pictures, EveryPathBuiltFromAnIdIsBakedOrLocalised) {
    const Languages languages = read_languages(resources / "lang");
    for (const std::string& path : built_pictures()) {
        // A plain file serves all languages. Without one, each language must have the key and the
        // file it points to.
        if (fs::exists(resources / path)) continue;
        for (const Language& language : languages) {
            const auto found = language.texts.find(path);
            EXPECT_TRUE(found != language.texts.end() && fs::exists(resources / found->second))
                << language.locale << ": " << path;
        }
    }
}

TEST(Fonts, KeepTheirFixedRecordsAndGiveEveryLetterItsOwnInk) {
    for (const std::string name : {"score", "silver", "time"}) {
        SCOPED_TRACE(name);
        const Json table = read_json(sources / "data/fonts" / (name + ".json"));
        const Json font = read_json(resources / "data/fonts" / (name + ".json"));
        const std::string letters = table.at("letters");
        // The baked records stand in the order of the letters, and the lookups below use a
        // letter's position as the index of its record, so the sizes must agree first.
        ASSERT_EQ(font["chars"].size(), letters.size());
        EXPECT_EQ(font["kerning"].size(), table["info"]["kerningsCounts"]);
        for (const Json& fixed : table["chars"]) {
            const Json& record = font["chars"][letters.find(fixed["id"].get<char>())];
            for (const auto& [key, value] : fixed.items()) EXPECT_EQ(record[key], value) << record;
        }
        // Each glyph is wiped once it is seen: an overlapping one would come up short, a stray one remain.
        Bitmap atlas = read_png(resources / (name + ".png"));
        const Bitmap whole = atlas;
        // Records are in units while the atlas is in pixels; an atlas 512 pixels wide with a
        // scaleW of 256 has a density of 2.
        const int density = atlas.width / font["common"]["scaleW"].get<int>();
        for (const Json& record : font["chars"]) {
            const Rect units = rect_of(record);
            const Rect place{units.x * density, units.y * density, units.width * density,
                             units.height * density};
            EXPECT_TRUE(crop(atlas, place) == crop(whole, place)) << record;
            // The space must be blank, and every other letter must have ink.
            EXPECT_EQ(ink_of(crop(atlas, place)).width > 0, record["letter"] != "space") << record;
            paste(atlas, {place.width, place.height}, place.x, place.y);
        }
        EXPECT_EQ(ink_of(atlas).width, 0);
    }
}

TEST(Fonts, GoldAndSilverTextTakeTheSameRoom) {
    const auto metrics = [](const char* file) {
        Json font = read_json(resources / "data/fonts" / file);
        // A glyph may lie elsewhere in each atlas, so its place is set to zero. All other fields
        // and the kerning must be equal.
        for (Json& record : font["chars"]) record["x"] = record["y"] = 0;
        return Json{font["chars"], font["kerning"]};
    };
    EXPECT_EQ(metrics("score.json"), metrics("silver.json"));
}

}  // namespace
}  // namespace baker
