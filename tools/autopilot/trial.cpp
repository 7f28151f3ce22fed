/*
 * Writes a fresh save, takes the game through its lobby onto a chosen route, and then lets a
 * `Pilot` play it. In each turn of the main loop the pilot is asked first, a tap that is due is
 * sent, the game steps, and the `Logbook` enters what changed in the leg of the current stage. The
 * pilot reads the order of stages when it is built, so the route has to be in place before
 * `play_on`.
 */
#include "autopilot/trial.hpp"

#include <climits>
#include <cmath>
#include <fstream>

#include "app/storage/schema.hpp"

namespace autopilot {

using namespace zephra;

namespace {

constexpr int last_world = balance.stageSetForLevels.size();
constexpr double held_time = 30;
constexpr int columns_of_a_join = 60;
constexpr engine::Vec2 tap_place{5, 160};

void write_saves(const std::filesystem::path& documents, const Player& player) {
    std::filesystem::remove(documents / "data.db");
    Database db(documents / "data.db");
    // SQLite then does not wait for the disk, which is affordable for a save that is made anew for
    // every trial.
    db.run("PRAGMA synchronous = OFF");
    create_and_seed(db);
    db.run(join("REPLACE INTO item (item_id, division) VALUES ('", text_of(player.character),
                "', 'character')"));
    // Written out when this goes out of scope, at the early return too, and so before `begin_run`
    // starts the game.
    std::ofstream settings(documents / "data.txt");
    settings << "tutorial=true,equip_character=" << text_of(player.character) << ',';
    if (!player.upgraded) return;

    db.run(join("UPDATE user SET level = ", top_character_level));
    for (const Skill skill : all_ids<Skill>)
        db.run(join("UPDATE user SET ", text_of(skill), " = ", top_skill_level));
    for (const RunItem item : all_ids<RunItem>) {
        if (item == RunItem::relay) continue;  // it takes a friend
        db.run(join("REPLACE INTO item (item_id, division, num) VALUES ('", text_of(item), "', 'item', 1)"));
        settings << "item_flag_" << text_of(item) << "=true,";
    }
}

// Keeps the books of the stage that is being played.
class Logbook {
public:
    explicit Logbook(Game& game) : game_(game), time_(game.state.game_time) {}

    void note_frame(Pilot& pilot, bool endless_time) {
        State& state = game_.state;
        // Opens a leg when the game has loaded one more stage. The first frame noted must do so,
        // as `back()` needs a leg.
        if (!state.ending && std::ssize(legs) < game_.gameVars.levelCount)
            legs.push_back({.stage = state.current_stage, .narrowest_window = INT_MAX});

        Leg& leg = legs.back();
        leg.seconds += engine::frame_time / 1.0s;
        leg.gold += game_.run_gold - std::exchange(gold_, game_.run_gold);
        leg.score += game_.run_score - std::exchange(score_, game_.run_score);
        // Has to come before the clock is put back, or the reset would count as a gain. If a frame
        // takes it from 30 to 34, the leg gains 4, and the next frame is again measured from 30.
        leg.clock += state.game_time - time_;
        if (endless_time) state.game_time = held_time;
        leg.time_left = time_ = state.game_time;
        // On a tie the later column is kept.
        if (const int window = pilot.take_narrowest_window(); window <= leg.narrowest_window) {
            leg.narrowest_window = window;
            leg.narrowest_at = pilot.column();
        }

        const bool in_trouble = (state.damage && game_.current_blink_mode != BlinkMode::blink) ||
                                state.slow || state.action == Action::dead;
        // Only the frame on which trouble begins is noted, so a hit that lasts 40 frames is one
        // mishap.
        if (!std::exchange(in_trouble_, in_trouble) && in_trouble) leg.mishaps.push_back(pilot.column());
    }

    std::vector<Leg> legs;

private:
    Game& game_;
    double time_;
    int gold_ = 0, score_ = 0;
    bool in_trouble_ = false;
};

}  // namespace

void require(bool came, const char* what) {
    if (!came) throw std::runtime_error(join(what, " never came"));
}

int fair_window(int world) {
    const Millis least = world <= 2 ? 150ms : world <= 6 ? 100ms : 65ms;
    // At 60 frames a second this gives 9, 6 and 4 frames. The small subtraction keeps a rounding
    // error from turning an exact 9 into 10.
    return static_cast<int>(std::ceil(least / engine::frame_time - 1e-6));
}

std::vector<Stage> stage_and_next(int world, int number) {
    const int next_world = std::min(world + 1, last_world);
    // Counts from 0, and the remainder below wraps it to the size of the next set: number 5 before
    // a set of 3 gives 4 % 3 + 1 = 2. In the last world it moves on by one instead, so 3 of 3 is
    // followed by 1.
    const int next_number = world == last_world ? number : number - 1;
    return {Stage::world(world, number),
            Stage::world(next_world, next_number % balance.stageSetForLevels[next_world - 1] + 1)};
}

std::vector<Stage> whole_route(int number) {
    std::vector<Stage> route;
    for (int world = 1; world < last_world; ++world) route.push_back(Stage::world(world, number));
    const int finales = balance.stageSetForLevels.back();
    // Each finale comes once, beginning after `number`: with three of them, number 1 gives 2, 3,
    // 1.
    for (int turn = 0; turn < finales; ++turn)
        route.push_back(Stage::world(last_world, (number + turn) % finales + 1));
    return route;
}

void begin_run(harness::Harness& harness, const Player& player, const std::vector<Stage>& route) {
    write_saves(harness.documents(), player);
    harness.start();
    Game& game = harness.game();
    require(harness.wait_until([&] { return game.group.ready && game.group.ready.x() == 0; }), "the lobby");
    start_run(harness, route);
}

void start_run(harness::Harness& harness, const std::vector<Stage>& route) {
    Game& game = harness.game();
    harness.tap("ready_start.png");
    harness.wait(350ms);
    harness.tap("start_btn.png");

    // Loads the dice: the first stage may start on the very frame on which the order is drawn.
    std::vector<Stage>& order = game.gameVars.levelTable;
    if (!route.empty()) game.gameVars.levelsForShuffle.front() = {route.front()};
    require(harness.wait_until([&] { return !order.empty(); }), "the order of stages");
    // The route must not be longer than the drawn order. Places beyond it keep what the game drew.
    std::ranges::copy(route, order.begin());
    require(harness.wait_until([&] { return game.state.play; }), "the run");
}

std::vector<Leg> play_on(harness::Harness& harness, const Trial& trial) {
    Game& game = harness.game();
    Pilot pilot(game, trial.style, trial.window);
    Logbook logbook(game);
    const auto has_arrived = [&] {
        return trial.endless_time && logbook.legs.size() == trial.route.size() &&
               pilot.column() > columns_of_a_join;
    };
    int taps = 0;
    int tap_in = -1;  // frames; none pending when negative
    while (!game.state.game_over && !game.state.ending && !has_arrived()) {
        // While a late tap is on its way, the player taps nothing else.
        if (pilot.taps() && tap_in < 0) {
            // With `fumble_every` at 4 and `lateness` at 10, the 4th and 8th taps come ten frames
            // late.
            const bool fumbles = trial.fumble_every > 0 && ++taps % trial.fumble_every == 0;
            tap_in = fumbles ? trial.lateness : 0;
        }
        // At 0 the tap goes out before this frame's step, and the decrement leaves -1, none
        // pending.
        if (tap_in >= 0 && tap_in-- == 0) {
            harness.press(tap_place);
            harness.release(tap_place);
        }
        harness.step();
        logbook.note_frame(pilot, trial.endless_time);
        // The pilot does not tap during a pause, so this one has to be ended here for the run to
        // go on.
        if (game.state.pause && harness.shows("use_btn.png")) harness.tap("use_btn.png");
        if (trial.after_each_frame) trial.after_each_frame();
        harness.take_events();
    }
    return logbook.legs;
}

std::vector<Leg> play(harness::Harness& harness, const Trial& trial) {
    begin_run(harness, trial.player, trial.route);
    return play_on(harness, trial);
}

}  // namespace autopilot
