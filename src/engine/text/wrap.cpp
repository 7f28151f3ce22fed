/*
 * Cuts text into lines that view into the caller's string, which must therefore outlive them. Each
 * paragraph between line breaks is cut greedily: first_line takes as much as it can, and
 * wrap_paragraph drops the spaces that follow and goes on with the rest. The caller's predicate
 * alone decides what fits, so nothing here knows a font or a width.
 */
#include "engine/text/wrap.hpp"

#include "engine/text/utf8.hpp"

namespace engine {
namespace {

using Fits = std::function<bool(std::string_view)>;

constexpr std::u32string_view never_first =
    U"、。，．・：；？！ー〜…）」』】％ぁぃぅぇぉっゃゅょァィゥェォッャュョ々!?.,:;)%";
constexpr std::u32string_view never_last = U"（「『【(";

// Kana, kanji and their punctuation. Korean has spaces between its words, and breaks only there.
bool is_japanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30ff) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

bool may_break(char32_t before, char32_t after) {
    // Tested first, so a space allows a break even after an opening bracket.
    if (after == U' ') return true;
    if (never_first.find(after) != never_first.npos || never_last.find(before) != never_last.npos)
        return false;
    return is_japanese(before) || is_japanese(after);
}

// The length of the first line of a paragraph: one character at the least.
std::size_t first_line(std::string_view paragraph, const Fits& fits) {
    if (fits(paragraph)) return paragraph.size();
    std::string_view rest = paragraph;
    char32_t before = take_character(rest);
    std::size_t last_break = 0;
    while (!rest.empty()) {
        const std::size_t length = paragraph.size() - rest.size();
        const char32_t next = take_character(rest);
        if (may_break(before, next)) last_break = length;
        // With room for four characters, "ab cd" notes a break at 2, overflows at the d and
        // returns 2. With no break noted, the cut falls before the character that overflowed.
        if (!fits(paragraph.substr(0, paragraph.size() - rest.size())))
            return last_break > 0 ? last_break : length;
        before = next;
    }
    return paragraph.size();
}

void wrap_paragraph(std::string_view paragraph, const Fits& fits, std::vector<std::string_view>& lines) {
    // Runs once even for an empty paragraph, so that a blank line keeps its place.
    do {
        const std::size_t length = paragraph.empty() ? 0 : first_line(paragraph, fits);
        lines.push_back(paragraph.substr(0, length));
        paragraph.remove_prefix(length);
        while (paragraph.starts_with(' ')) paragraph.remove_prefix(1);
    } while (!paragraph.empty());
}

}  // namespace

std::vector<std::string_view> wrap(std::string_view text, const Fits& fits) {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        wrap_paragraph(text.substr(0, end), fits, lines);
        if (end == text.npos) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace engine
