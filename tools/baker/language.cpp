/*
 * Loads the texts of three languages and hands them out by key. Each line of a language's file
 * becomes one key and one text, parted at an equals sign, and a text is cut into its own lines
 * only when it is asked for.
 */
#include "baker/language.hpp"

#include <fmt/core.h>

namespace baker {
namespace {

std::string trimmed(std::string_view text) {
    constexpr auto blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(trimmed(text.substr(0, end)));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Language::lines(const std::string& key) const {
    const auto found = texts.find(key);
    if (found == texts.end()) throw std::runtime_error(fmt::format("lang/{}.txt lacks \"{}\"", locale, key));
    // The separator is a backslash and an n, two characters as written in the file, not a line
    // break.
    return split(found->second, "\\n");
}

std::string Language::localised(const std::string& picture) const {
    // "images/a.png" becomes "images/ko_KR/a.png".
    return std::string(picture).insert(picture.find('/') + 1, locale + "/");
}

Languages read_languages(const fs::path& folder) {
    Languages languages{{{"en_US", "BM JUA_TTF, RocknRoll One"},
                         {"ko_KR", "BM JUA_TTF, RocknRoll One"},
                         {"ja_JP", "RocknRoll One, BM JUA_TTF"}}};
    for (Language& language : languages) {
        const fs::path file = folder / (language.locale + ".txt");
        if (!fs::exists(file)) continue;
        for (const std::string& line : split(read_file(file), "\n")) {
            // The search starts one before the last character, so "a=b=c" has the key "a=b". On an
            // empty line the position wraps round to a huge one and nothing is found.
            const std::size_t sign = line.rfind('=', line.size() - 2);
            if (sign == line.npos || sign == 0) continue;
            language.texts[trimmed(line.substr(0, sign))] = trimmed(line.substr(sign + 1));
        }
    }
    return languages;
}

}  // namespace baker
