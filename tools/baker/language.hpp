#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "baker/files.hpp"

namespace baker {

inline constexpr auto latin_font = "BM JUA_TTF";

struct Language {
    std::string locale;
    std::string font;  // families in order of preference
    std::map<std::string, std::string> texts;

    // The lines of a text. Throws, naming the key, when this language lacks it.
    std::vector<std::string> lines(const std::string& key) const;
    // Where this language keeps its own "images/...".
    std::string localised(const std::string& picture) const;
};

using Languages = std::array<Language, 3>;

// Reads the files in `folder`; one that is missing has no texts.
Languages read_languages(const fs::path& folder);

// The pieces of `text` between separators, without the blanks around them.
std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace baker
