/*
 * Measures the baked music and effects and checks that the sound files named in the game's code
 * exist. baked() turns the names of the sources into resource paths and loads a Recording for
 * each, and the tests then set limits on length, peak, loudness and seam and compare the sounds in
 * pairs. The last test works on names alone: sound_paths() picks them out of each line of source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

#include "audio/recording.hpp"

namespace zephra::test {
namespace {

namespace fs = std::filesystem;

// What the sources in audio/FOLDER were baked to, by resource path.
std::map<std::string, Recording> baked(const std::string& folder) {
    std::map<std::string, Recording> sounds;
    for (const auto& source : fs::directory_iterator(ZEPHRA_SOURCES "/audio/" + folder)) {
        // stem() drops only the last extension, so a source has to be named after its whole
        // result: coin.wav.x would give sounds/coin.wav.
        const std::string path = folder + "/" + source.path().stem().string();
        sounds.emplace(path, path);
    }
    return sounds;
}

// A loop can fail in two ways where its end meets its start: the sound may fall silent, or the
// wave may jump.
void expect_seamless(const Recording& loop) {
    EXPECT_GT(loop.seam_level(), 0.1) << "a gap";
    EXPECT_LT(loop.seam_kink(), 1) << "a click";
}

void expect_all_different(const std::map<std::string, Recording>& sounds) {
    for (auto a = sounds.begin(); a != sounds.end(); ++a) {
        // Starting after a compares each pair once and no sound with itself; seven tracks make 21
        // comparisons.
        for (auto b = std::next(a); b != sounds.end(); ++b) {
            EXPECT_LT(a->second.likeness(b->second), 0.8) << a->first << " and " << b->first;
        }
    }
}

TEST(Music, SevenDifferentTracksLoopCleanlyAtOneLoudness) {
    const auto tracks = baked("music");
    // This has to stop the test on a wrong count, because std::ranges::max and min below need at
    // least one level.
    ASSERT_EQ(tracks.size(), 7u);
    std::vector<double> levels;
    for (const auto& [path, track] : tracks) {
        SCOPED_TRACE(path);
        EXPECT_GE(track.seconds(), 30);
        EXPECT_LE(track.seconds(), 60);
        EXPECT_LT(track.peak(), 0.9);
        expect_seamless(track);
        levels.push_back(track.loudness());
    }
    // The measure is the spread between the loudest and the quietest track, so one outlier is
    // enough to fail.
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 2);
    expect_all_different(tracks);
}

TEST(Effects, AreShortPromptAudibleAndDifferent) {
    const auto effects = baked("sounds");
    for (const auto& [path, effect] : effects) {
        SCOPED_TRACE(path);
        EXPECT_LT(effect.onset_seconds(), 0.010);
        EXPECT_LT(effect.seconds(), 5);
        EXPECT_GT(effect.peak(), 0.08);
        EXPECT_LT(effect.peak(), 0.9);
    }
    expect_all_different(effects);
}

TEST(Effects, TheRocketLoopsCleanly) {
    expect_seamless(Recording("sounds/rocket_eff2.wav"));
}

// The quoted "music/NAME.EXT" or "sounds/NAME.EXT" paths on a line of source. No std::regex: GCC 12 warns
// inside it at -O2 under the sanitizers.
std::vector<std::string> sound_paths(std::string_view line) {
    std::vector<std::string> paths;
    for (const std::string_view folder : {"\"music/", "\"sounds/"}) {
        // The folder strings include the opening quote, so a match is always at the start of a
        // literal and "at" points to that quote.
        for (auto at = line.find(folder); at != std::string_view::npos; at = line.find(folder, at + 1)) {
            const auto end = line.find('"', at + 1);
            // With no further quote on the line there can be no further match either.
            if (end == std::string_view::npos) break;
            const std::string_view path = line.substr(at + 1, end - at - 1);
            const std::string_view name = path.substr(path.find('/') + 1);
            // The cast is needed because std::isalnum is undefined for negative values, which
            // bytes outside ASCII can have as plain char.
            const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
            const auto dot = name.find('.');
            // Both the name and the extension need at least one character. This drops a bare
            // "music/", which the code may join with something else.
            if (dot == 0 || dot == std::string_view::npos || dot + 1 == name.size()) continue;
            // For "music/intro.mp3" the two parts are "intro" and "mp3". A second dot, a space or
            // a deeper folder makes a part fail, and the path is left out without an error.
            if (std::ranges::all_of(name.substr(0, dot), word) &&
                std::ranges::all_of(name.substr(dot + 1), word))
                paths.emplace_back(path);
        }
    }
    return paths;
}

TEST(Audio, EveryFileThatTheGameNamesIsBaked) {
    for (const auto& entry : fs::recursive_directory_iterator(ZEPHRA_SOURCES "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            for (const std::string& path : sound_paths(line))
                EXPECT_TRUE(fs::exists(ZEPHRA_RESOURCES "/" + path)) << entry.path() << ": " << line;
        }
    }
}

}  // namespace
}  // namespace zephra::test
