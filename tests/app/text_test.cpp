/*
 * Checks the text forms that the app reads and writes: language files, form encoding, joined
 * numbers and the saved table of settings. Bad input has two expected outcomes: looking up a
 * missing language key throws, while a nonsense value in the saved table gives way to a default.
 */
#include <gmock/gmock.h>

#include "app/localization.hpp"
#include "app/storage/data_table.hpp"

namespace zephra {
namespace {

using namespace testing;

Localization reading(std::string_view file) {
    Localization localization;
    localization.setLocale(Locale::ko_KR, file);
    return localization;
}

// "x=y=z" splits at its last sign into "x=y" and "z". In "ends=with=" nothing follows the last
// sign, so the split falls back to the one before. Spaces after the sign count as an empty text,
// but "empty=" gives no key at all. The later of two equal keys wins.
TEST(Localization, ReadsALineAtItsLastUsableEqualsSign) {
    const auto texts =
        reading("  a b \t=  one\\ntwo \r\nx=y=z\nends=with=\nblank=  \nbare\nempty=\n=v\nk=1\nk=2");
    EXPECT_EQ(texts.str("a b"), "one\ntwo");
    EXPECT_EQ(texts.str("x=y"), "z");
    EXPECT_EQ(texts.str("ends"), "with=");
    EXPECT_EQ(texts.str("blank"), "");
    EXPECT_EQ(texts.str("k"), "2");
    for (const char* key : {"bare", "empty", ""}) EXPECT_ANY_THROW(texts.str(key)) << key;
}

TEST(Localization, FormatsByItsOwnRules) {
    const auto texts = reading("k = %s has %d%% %n%5s");
    EXPECT_EQ(texts.str("k"), "%s has %d%% %n%5s");
    // An inserted "%s%n" is not scanned again, 12.9 is cut to 12, and the unknown %n and %5s stay
    // as they are.
    EXPECT_EQ(texts.str("k", {"%s%n", 12.9}), "%s%n has 12% %n%5s");
    EXPECT_ANY_THROW(texts.str("k", {"one"}));
    EXPECT_THAT([&] { texts.str("exit_confirm"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Localization string not found!  Please add \"exit_confirm\" to lang/ko_KR.txt")));
}

TEST(Text, EncodesFormsAndPrintsNumbersShort) {
    EXPECT_EQ(urlencode("a -\n._~옥"), "a+%2D%0D%0A%2E%5F%7E%EC%98%A5");
    EXPECT_EQ(join(20 + 9 * -0.6, " ", 4.0, " ", -0.0, " ", 1234567890123.0), "14.6 4 0 1234567890123");
}

// Commas and equals signs divide the saved text, so a value is expected to come back only up to
// the first of them.
TEST(DataTable, AValueCannotPlantOtherKeys) {
    DataTable table;
    table.kakao_id = "me,tutorial=true";
    table.host = "a=b";
    const DataTable read = parse_data_table(data_table_text(table));
    EXPECT_EQ(read.kakao_id, "me");
    EXPECT_EQ(read.host, "a");
    EXPECT_FALSE(read.tutorial);
}

TEST(DataTable, NonsenseGetsTheDefault) {
    const DataTable read = parse_data_table(
        "music=false,sound_vol=40,music_vol=loud,play_time=nan,language=../x,equip_character=../"
        "y,reverse=yes,");
    EXPECT_FALSE(read.music);
    EXPECT_EQ(read.sound_vol, 40);
    EXPECT_EQ(read.music_vol, 100);
    EXPECT_EQ(read.play_time, 0);
    EXPECT_EQ(read.language, Locale::en_US);
    EXPECT_EQ(read.equip_character, Character::zephra);
    EXPECT_NE(read.reverse, true);
}

}  // namespace
}  // namespace zephra
