// The tutorial on its own maps, played by taps from its offer to the first run after it.
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "game/run/character_swap.hpp"
#include "support/game_test.hpp"

namespace zephra {
namespace {

using namespace testing;
using engine::Vec2;

// What came of one answer, until the world stopped again.
struct Outcome {
    // Screen y grows downwards, so the highest point is the smallest y, and starting from H lets
    // the first look replace it.
    double highest = H;
    bool bounced = false;
    bool on_cloud = false;
    bool on_wire = false;
    bool took_big_coin = false;
    bool hurt = false;
};

// One way of going through the tutorial: how wide the screen is, how long each answer takes and
// where the tutorial is entered.
struct Player {
    const char* name;
    int width;
    Millis hesitation;
    bool from_options;
    bool mirrored = false;
};

class Tutorial : public support::GameTest, public WithParamInterface<Player> {
protected:
    // The game writes this to its console before the number of a step. The test cuts it off and
    // reads the rest as an integer.
    static constexpr std::string_view step_done = "-----exec : ";

    // Gets into the tutorial by one of its two entrances, the button in the options or the offer
    // made at a start. Its ASSERTs leave only this method, so the caller has to check for a fatal
    // failure itself.
    void begin() {
        if (GetParam().from_options) {
            to_lobby();
            choose("btn_option.png");
            tap("game_how.png");
        } else {
            start();
            ASSERT_TRUE(wait_until([&] { return shows(game()._s("is_tutorial")); }, 5s));
            wait(500ms);
            tap("btn_check.png");
        }
        ASSERT_TRUE(game().gameVars.tutorial);
    }

    // Follows the run until the world pauses or the tutorial ends, and gathers what happened on
    // the way. The flags are joined with |=, so being seen once is enough.
    Outcome watch() {
        Outcome seen;
        int gold = game().run_gold;
        const auto note = [&] {
            const double y = game().runner.run.y();
            // Nothing is noted unless the tutorial and its lock are both on.
            if (game().gameVars.tutorial && game().gameVars.tutorial_lock) {
                seen.highest = std::min(seen.highest, y);
                seen.bounced |= static_cast<bool>(game().ti.jump);
                seen.on_cloud |= y < 100 && game().state.action == Action::run;
                seen.on_wire |= game().state.super_line;
                // The exchange leaves the present gold for the next look, so this compares the
                // gain between two looks and not the total. Going from 12 to 23 is a gain of 11
                // and counts as a big coin, while single coins picked up one by one do not.
                seen.took_big_coin |= game().run_gold - std::exchange(gold, game().run_gold) >= 10;
                seen.hurt |= game().state.damage || y > standing_y + 10;
            }
            // The second condition is for the last answer, after which the tutorial is over and no
            // further pause comes.
            return game().state.pause || !game().gameVars.tutorial;
        };
        EXPECT_TRUE(wait_until(note));
        return seen;
    }

    // Gives the answer to one line of the tutorial and returns what came of it. The world must
    // still be paused after the hesitation, however long that was. The default tap is at the left
    // edge, halfway down.
    Outcome answer_line(int line, Vec2 at = {5, H / 2}) {
        SCOPED_TRACE(line);
        wait(GetParam().hesitation);
        EXPECT_TRUE(game().state.pause);
        // One line fades in only as the world stops.
        EXPECT_TRUE(GetParam().hesitation == 0ms || shows(game()._s(join("tutorial_", line))));
        // The tap has to set the world moving again, as watch() ends at a look that finds it
        // paused.
        tap(at);
        const Outcome seen = watch();
        EXPECT_FALSE(seen.hurt);
        return seen;
    }

    // The order is that of the lessons, and each call relies on the pause that the one before
    // ended in.
    void pass_the_lessons() {
        // No tap is needed up to the first pause, so this only watches.
        EXPECT_FALSE(watch().hurt);
        EXPECT_TRUE(shows("dung.png"));
        EXPECT_LT(answer_line(4).highest, 120);

        answer_line(7);
        EXPECT_TRUE(answer_line(8).took_big_coin);

        const Outcome ball = answer_line(10);
        EXPECT_TRUE(ball.bounced && ball.on_cloud);

        answer_line(14);
        EXPECT_TRUE(answer_line(15).on_wire);

        answer_line(18);
        answer_line(19);
        // Looked at between two answers, while the world stands still, because an Outcome tells
        // only what follows its own tap.
        EXPECT_TRUE(game().state.super_line) << "the leap starts from the wire";
        const Outcome leap = answer_line(20);
        EXPECT_LT(leap.highest, -250);
        EXPECT_TRUE(leap.took_big_coin);

        EXPECT_TRUE(shows("shuriken.png") || shows("shuriken2.png"));
        // The last answer is a tap near the lower left corner, 45 from both edges.
        answer_line(24, {45, H - 45});
        EXPECT_FALSE(game().gameVars.tutorial);
    }
};

TEST_P(Tutorial, EveryLessonSucceedsAndThePlayerIsLeftInAWorkingLobby) {
    setup.options.screen = {GetParam().width, 320};
    equip(Character::master);
    equip(Pet::toad);
    if (GetParam().mirrored) set_setting("reverse", "true");
    std::vector<int> steps_done;
    // Set before begin(), so that the very first step is heard too.
    setup.console = [&](std::string_view line) {
        if (line.starts_with(step_done))
            steps_done.push_back(std::stoi(std::string(line.substr(step_done.size()))));
    };
    // Without this wrapper the test would go on after a failed ASSERT in begin().
    ASSERT_NO_FATAL_FAILURE(begin());
    ASSERT_EQ(game().state.reverse, GetParam().mirrored);
    pass_the_lessons();
    std::vector<int> every_step(41);
    std::iota(every_step.begin(), every_step.end(), 1);
    EXPECT_EQ(steps_done, every_step) << "each step but the last hands on to the next, once and in order";
    EXPECT_EQ(stored_setting("tutorial"), "true");

    wait(1s);
    // The character and pet equipped before the tutorial must be in place again after it.
    EXPECT_EQ(game().view_character, Character::master);
    EXPECT_EQ(game().state.selected_pet, Pet::toad);
    EXPECT_EQ(game().runner.run.x(), runner_home_x(game()));
    EXPECT_LT(game().runner.run.y(), standing_y);
    start_run();
    EXPECT_EQ(game().run_gold + game().run_score, 0) << "the lessons' coins are not the run's";
    wait(500ms);
    jump();
    // A negative velocity is upwards.
    EXPECT_LT(game().runner.run.body().velocity().y, 0);

    // A start that finds the tutorial done must lead straight to a run, without the offer that
    // begin() waits for on a new save.
    start();
    wait(4s);
    EXPECT_TRUE(shows("ready_start.png"));
    EXPECT_FALSE(shows(game()._s("is_tutorial")));
}

// Each of the three widths is played from both entrances, once with no hesitation and once with
// ten seconds, though not in every combination. Only the last player has the screen mirrored.
constexpr Player players[] = {
    {"NarrowQuickOffer", 480, 0s, false}, {"NarrowSlowOptions", 480, 10s, true},
    {"UsualSlowOffer", 569, 10s, false},  {"UsualQuickOptions", 569, 0s, true},
    {"WideQuickOffer", 711, 0s, false},   {"WideSlowOptions", 711, 10s, true},
    {"Mirrored", 569, 250ms, true, true},
};

INSTANTIATE_TEST_SUITE_P(Players, Tutorial, ValuesIn(players),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace zephra
