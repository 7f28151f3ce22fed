// Small conversions between texts and numbers.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace zephra {

// The shortest decimal form, with at most 14 significant digits: 4, 4.4, -1.5.
std::string number_text(double number);

// Absent unless the whole text, white space aside, is one finite number.
std::optional<double> parse_number(std::string_view text);

// Rounds towards zero. A number from a file may be anything, so it is held to a range in which sums of
// counts cannot overflow.
int to_count(double number);

std::string_view trim(std::string_view text);

std::string replace_all(std::string text, std::string_view pattern, std::string_view replacement);

// Form encoding for HTTP bodies.
std::string urlencode(std::string_view text);

// A text, or a number as a text.
struct TextPiece {
    template <class Number>
    requires std::is_arithmetic_v<Number> TextPiece(Number number)
        : text(number_text(static_cast<double>(number))) {}
    template <std::convertible_to<std::string_view> Text>
    TextPiece(const Text& piece) : text(std::string_view(piece)) {}

    std::string text;
};

// `join("Score +", 50)` is "Score +50".
template <class... Pieces>
std::string join(const Pieces&... pieces) {
    std::string text;
    ((text += TextPiece(pieces).text), ...);
    return text;
}

}  // namespace zephra
