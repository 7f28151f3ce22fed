#pragma once

#include <bit>
#include <string_view>

namespace engine {

// Takes the first character off a text that is not empty. Broken UTF-8 gives nonsense, but never overruns.
constexpr char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7f >> length);
    text.remove_prefix(1);
    for (int i = 1; i < length && !text.empty() && (text.front() & 0xc0) == 0x80; ++i) {
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace engine
