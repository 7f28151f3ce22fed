// A file that the game is built of and cannot be read ends the game, as a start that fails does; one that it
// can do without is named, and the game plays on.
#include <fstream>
#include <list>

#include "support/broken_resources.hpp"
#include "support/game_test.hpp"

namespace zephra {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct Fault {
    const char* path;
    std::optional<std::string> content;  // none: the file is missing
    const char* reason;
};

class BrokenFiles : public support::GameTest {
protected:
    // From the next start, the game reads its baked resources with that one file broken.
    void break_file(const Fault& fault) {
        setup.options.resources = broken_.emplace_back(fault.path, fault.content).path();
    }

    std::string saves() {
        std::string content;
        for (const char* name : {"data.db", "data.txt"}) {
            std::ifstream file{documents() / name, std::ios::binary};
            content.append(std::istreambuf_iterator<char>{file}, {}).append("\n--\n");
        }
        return content;
    }

private:
    std::list<support::BrokenResources> broken_;  // the game that is still running reads the last
};

std::string first_bytes_of(const char* path, std::size_t count) {
    std::ifstream file{fs::path{ZEPHRA_RESOURCES} / path, std::ios::binary};
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::string first_half_of(const char* path) {
    return first_bytes_of(path, fs::file_size(fs::path{ZEPHRA_RESOURCES} / path) / 2);
}

TEST_F(BrokenFiles, WhatTheTitleTheLobbyOrTheRunIsMadeOfEndsTheGameNamingItAndLeavesTheSaves) {
    const Fault faults[] = {
        {"images/coin.png", "not a picture", "it is no PNG"},
        {"images/en_US/btn/start_btn.png", first_bytes_of("images/en_US/btn/start_btn.png", 300),
         "it is cut short"},
        {"images/en_US/title.png", std::nullopt, "it is missing"},
        {"data/sheets/zephra.json", "{", "parse error"},
        {"data/sheets/nm_snail.json", R"({"density": 3, "sets": []})", "no density, or no sets"},
        {"fonts/jua.ttf", "not a font", "Couldn't load font file"},
        {"fonts/jua.ttf", first_half_of("fonts/jua.ttf"), "it is cut short"},
        {"fonts/rocknroll.ttf", first_half_of("fonts/rocknroll.ttf"), "it is cut short"},
        {"data/fonts/score.json", std::nullopt, "No such file or directory"},
    };
    equip(Pet::snail);
    to_lobby();
    const std::string kept = saves();

    for (const Fault& fault : faults) {
        break_file(fault);
        EXPECT_THAT(
            [&] {
                start();
                wait(5s);
            },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(fault.path), HasSubstr(fault.reason))))
            << fault.path;
        EXPECT_THAT(take_errors(), IsEmpty()) << "the end is not shown as an error the game goes on from";
        EXPECT_EQ(saves(), kept) << fault.path;
    }
}

// The first login offers the training, and a start that cannot show the offer writes nothing.
TEST_F(BrokenFiles, ANewPlayersFailedStartLeavesTheSaves) {
    start();  // up to the offer, which is left open
    wait(5s);
    for (const char* path : {"images/en_US/btn/btn_cancel.png", "images/mask/confirm.png"}) {
        break_file({path, "not a picture", "it is no PNG"});
        sql("UPDATE user SET start_time = 0");
        const std::string kept = saves();
        EXPECT_THAT(
            [&] {
                start();
                wait(5s);
            },
            ThrowsMessage<std::runtime_error>(HasSubstr(path)));
        EXPECT_EQ(saves(), kept) << path;
    }
}

// Every sound and track, each missing in turn: one loaded without its guard would end every start.
TEST_F(BrokenFiles, WhatTheGameCanDoWithoutIsNamedAndItPlaysOn) {
    std::vector<Fault> faults{{"images/splash.png", "not a picture", "it is no PNG"}};
    std::list<std::string> audio;
    for (const char* folder : {"sounds", "music"}) {
        for (const auto& file : fs::directory_iterator{fs::path{ZEPHRA_RESOURCES} / folder}) {
            const std::string& path = audio.emplace_back(folder + ("/" + file.path().filename().string()));
            faults.push_back({path.c_str(), std::nullopt, "cannot find"});
        }
    }
    ASSERT_THAT(audio, AllOf(Contains("music/bonus.mp3"), Contains("sounds/rocket_eff2.wav")));
    for (const Fault& fault : faults) {
        break_file(fault);
        sql("UPDATE user SET use_star = 0");  // a star for each run
        to_lobby();
        EXPECT_THAT(take_errors(), ElementsAre(AllOf(HasSubstr(fault.path), HasSubstr(fault.reason))));
        start_run();
        jump();
        wait(1s);
        EXPECT_TRUE(game().state.play) << fault.path;
    }
}

}  // namespace
}  // namespace zephra
