#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/ids.hpp"

namespace zephra::test {

using Texts = std::map<std::string, std::string>;

// Stricter than the game, which skips a malformed line and lets a key's last line win.
inline Texts read_texts(Locale locale) {
    const std::string path = ZEPHRA_SOURCES "/lang/" + std::string(text_of(locale)) + ".txt";
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    Texts entries;
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        const auto split = line.find(" = ");
        const bool well_formed = split != std::string::npos && line.find('=') == line.rfind('=');
        EXPECT_TRUE(well_formed && entries.emplace(line.substr(0, split), line.substr(split + 3)).second)
            << "malformed or repeated in " << path << ": " << line;
    }
    return entries;
}

// The lines of the game's code that hold a string literal.
inline std::vector<std::string> source_lines_with_literals() {
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZEPHRA_SOURCES "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.find('"') < line.find("// ")) lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace zephra::test
