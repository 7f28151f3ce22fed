/*
 * Derives one player's device and saves from a seed, and carries play time, diary and database
 * connection through restarts.
 */
#include "monkey/outing.hpp"

#include <cmath>

#include "app/text.hpp"
#include "monkey/rich_save.hpp"

namespace monkey {
namespace {

using zephra::join;

constexpr std::array platforms{"Linux", "Android", "iPhone OS"};
constexpr engine::ScreenSize screens[] = {{960, 640}, {1280, 720}, {1600, 720}};
constexpr std::array languages{"en", "ko", "ja"};
constexpr std::size_t diary_length = 60;

}  // namespace

void require(bool holds, std::string_view complaint) {
    if (!holds) throw Fault{std::string{complaint}};
}

Outing::Outing(std::uint64_t seed, const std::filesystem::path& resources)
    : dice(~seed), rich_(seed % 2 == 1) {
    setup.seed = seed;
    setup.options.resources = resources;
    // Seed 7 gives Android, since 7 % 3 is 1, at 1600x720, since 7 / 3 % 3 is 2, and a rich save,
    // being odd.
    setup.options.platform = platforms[seed % 3];
    setup.options.screen = screens[seed / 3 % 3];
    setup.options.language = dice.pick(languages);
    if (rich_) write_rich_save(documents(), dice);
}

void Outing::start() {
    if (starts_++ > 0) {
        note("restart");
        // Read before Harness::start, after which the engine's clock no longer tells the time of
        // the previous start.
        played_before_ = played();
        // Moves only the upper half of the seed, so a restart differs from the first start without
        // meeting the seeds of neighbouring outings.
        setup.seed += std::uint64_t{1} << 32;
    }
    Harness::start();
    rises.follow(game());
    saves_.emplace(documents() / "data.db");
}

void Outing::note(std::string_view deed) {
    diary_.push_back(join(std::round(played().count()), " ms: ", deed, "\n"));
    if (diary_.size() > diary_length) diary_.pop_front();
}

void Outing::take_a_break(std::chrono::seconds time) {
    note(join("suspend for ", time.count(), " s"));
    suspend();
    // The date moves between suspend and resume, so the game finds the time gone when it wakes.
    setup.now += time;
    resume();
}

std::string Outing::describe() const {
    const engine::Options& options = setup.options;
    return join(options.platform, " ", options.screen.width, "x", options.screen.height, " ",
                options.language, rich_ ? " rich" : " new");
}

std::string Outing::diary() const {
    std::string text;
    for (const std::string& line : diary_) text += line;
    return text;
}

}  // namespace monkey
