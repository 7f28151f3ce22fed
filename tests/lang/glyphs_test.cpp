#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "lang/language_file.hpp"

namespace zephra::test {
namespace {

class Glyphs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        for (const char* path :
             {ZEPHRA_RESOURCES "/fonts/jua.ttf", ZEPHRA_RESOURCES "/fonts/rocknroll.ttf"}) {
            ASSERT_TRUE(fonts.emplace_back(TTF_OpenFont(path, 32), TTF_CloseFont)) << TTF_GetError();
        }
    }

    void TearDown() override {
        fonts.clear();
        TTF_Quit();
    }

    // The characters of a UTF-8 text that would come out as a box or a blank.
    std::string undrawable(std::string_view text) const {
        std::string missing;
        while (!text.empty()) {
            const auto lead = static_cast<unsigned char>(text[0]);
            const int length = std::max(1, std::countl_one(lead));
            Uint32 code = lead & (0xff >> length);
            for (char next : text.substr(1, length - 1)) code = code << 6 | (next & 0x3f);
            if (code > ' ' && !has_ink(code)) missing += text.substr(0, length);
            text.remove_prefix(length);
        }
        return missing;
    }

private:
    // Jua claims the kana and many kanji and has only blanks for them, so a claim is not enough.
    bool has_ink(Uint32 code) const {
        return std::ranges::any_of(fonts, [code](const auto& font) {
            int left = 0, right = 0;
            TTF_GlyphMetrics32(font.get(), code, &left, &right, nullptr, nullptr, nullptr);
            return TTF_GlyphIsProvided32(font.get(), code) && right > left;
        });
    }

    std::vector<std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> fonts;
};

TEST_F(Glyphs, CoverTheLanguageFiles) {
    ASSERT_EQ(undrawable("a가あ忍ก"), "ก") << "the check itself";
    for (Locale locale : all_ids<Locale>) {
        for (const auto& [key, text] : read_texts(locale))
            EXPECT_EQ(undrawable(text), "") << key << ": " << text;
    }
}

// The pet cards and the fixed Korean messages.
TEST_F(Glyphs, CoverTheLiteralsInTheCode) {
    for (const std::string& line : source_lines_with_literals()) {
        const auto first = line.find('"');
        EXPECT_EQ(undrawable(line.substr(first, line.rfind('"') - first)), "") << line;
    }
}

}  // namespace
}  // namespace zephra::test
