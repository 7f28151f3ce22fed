/*
 * Plays several runs in a row on one save through the game's own screens and records what each one
 * brought. After a run it leaves the result for the lobby, claims the missions in their panel and
 * returns to the lobby, where the next run can start. Each step waits for the screen that the next
 * one taps on, and `require` guards those waits.
 */
#include "autopilot/career.hpp"

#include <algorithm>
#include <ranges>

#include "game/progression/mission_record.hpp"
#include "game/progression/mission_row.hpp"
#include "game/run/star_count.hpp"

namespace autopilot {

using namespace zephra;

namespace {

constexpr auto claim_button = "receive_reward_mission.png";
constexpr auto leave_result = "btn_main_result.png";
// The pause between taps, and also the longest wait for a reward to appear.
constexpr Millis beat = 350ms;
// The time that one star takes, with a minute to spare.
constexpr Millis longest_wait_for_a_star = std::chrono::seconds{seconds_per_star + 60};

bool in_lobby(Game& game) {
    return game.state.ready && game.group.ready && game.group.ready.x() == 0;
}

// The end of the run offers what it completed; a player who leaves that for later claims it in the panel.
void back_to_lobby(harness::Harness& harness) {
    Game& game = harness.game();
    // Asked again and again while waiting, and not without effect: it taps away a mission's reward
    // that covers the result. The leave button counts once it has faded in fully.
    const auto can_leave = [&] {
        if (harness.shows(claim_button)) harness.tap("btn_check.png");
        return harness.shows(leave_result) && harness.locate(leave_result).alpha == 1;
    };
    require(harness.wait_until(can_leave, 60s), "the result");
    harness.tap(leave_result);
    require(harness.wait_until([&] { return in_lobby(game); }), "the lobby after the run");
}

// The texts on the screen and their heights.
std::vector<std::pair<std::string, double>> rows_in_sight(harness::Harness& harness) {
    std::vector<std::pair<std::string, double>> rows;
    for (const engine::Thing& thing : harness.screen()) {
        if (!thing.text.empty()) rows.emplace_back(thing.text, thing.box.y);
    }
    return rows;
}

std::vector<std::string> claim_everything(harness::Harness& harness) {
    Game& game = harness.game();
    // The menu's buttons lie half off the screen.
    harness.tap(engine::Vec2{game.W - 20, harness.locate("menu/mission.png").box.center().y});
    harness.wait(beat);

    const auto is_ended = [](const MissionRecord& mission) { return mission.status == MissionStatus::ended; };
    // Remembered so that missions ended in earlier rounds are not reported again as claimed now.
    std::vector<int> ended_before;
    for (const MissionRecord& mission : read_missions(game) | std::views::filter(is_ended))
        ended_before.push_back(mission.id);
    // Claims what the list shows, then scrolls on, until it scrolls no further.
    const engine::Vec2 list = harness.locate("market/bar.png").box.center();
    // A claim changes the list, so the same stretch is searched again before scrolling.
    for (auto seen = rows_in_sight(harness);;) {
        if (harness.shows(claim_button)) {
            harness.tap(claim_button);
            require(harness.wait_until([&] { return harness.shows("btn_check.png"); }, beat), "the reward");
            harness.wait(beat);
            harness.tap("btn_check.png");
            harness.wait(beat);
            continue;
        }
        harness.drag(list, list - engine::Vec2{0, 3 * mission_row_height});
        // By the time of the comparison `seen` holds the new rows and the exchange has handed back
        // the old ones. A row that moved from height 400 to 250 keeps the loop going; the same
        // texts at the same heights mean that the end is reached.
        if (std::exchange(seen, rows_in_sight(harness)) == seen) break;
    }
    harness.tap("btn_exit.png");
    require(harness.wait_until(
                [&] { return game.selected_menu == Menu::ready && harness.shows("ready_start.png"); }),
            "the lobby after the missions");
    harness.wait(beat);

    std::vector<std::string> claimed;
    for (const MissionRecord& mission : read_missions(game)) {
        if (is_ended(mission) && std::ranges::find(ended_before, mission.id) == ended_before.end())
            claimed.push_back(mission_name(game, mission));
    }
    return claimed;
}

}  // namespace

std::vector<Milestone> play_first_runs(harness::Harness& harness, int runs, Hand hand) {
    const Trial style{.fumble_every = hand == Hand::clumsy ? 5 : 0};
    std::vector<Milestone> milestones;
    // This starts the first run already, so the loop waits for a star and starts a run from the
    // second one on.
    begin_run(harness, {}, {});
    Game& game = harness.game();
    for (int run = 0; run < runs; ++run) {
        if (run > 0) {
            require(harness.wait_until([&] { return game.remain_star > 0; }, longest_wait_for_a_star),
                    "a star");
            start_run(harness, {});
        }
        Milestone& milestone = milestones.emplace_back();
        // The save holds running totals, so a run's share is a difference: 5000 before and 6200
        // after make 1200.
        const UserInfo before = game.userInfo;
        milestone.legs = play_on(harness, style);
        back_to_lobby(harness);
        milestone.distance = game.userInfo.accrue_distance - before.accrue_distance;
        milestone.score = static_cast<int>(game.userInfo.accrue_score - before.accrue_score);
        milestone.claimed = claim_everything(harness);
        // Read last, so that the rewards just claimed are included.
        milestone.gems = static_cast<int>(game.wallet_gem());
    }
    return milestones;
}

}  // namespace autopilot
