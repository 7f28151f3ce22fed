/*
 * Closes a run in delayed steps: the score is fixed at once, the jingle follows after 500 ms, the
 * accounts after 1000 ms and the result screen after 1500 ms. The accounts pay the gold, advance
 * the missions and store a record in one transaction, and the outcome travels on in copies held by
 * the callbacks. The result screen receives the callback that shows the completed missions, one
 * dialog at a time, until an empty list ends the chain with a save.
 */
#include "game/run/game_over.hpp"

#include <algorithm>
#include <utility>

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "app/storage/saving.hpp"
#include "app/storage/settings_file.hpp"
#include "app/wallet.hpp"
#include "game/rules/character.hpp"
#include "game/run/advertisement.hpp"
#include "game/run/go_main.hpp"
#include "game/run/result_screen.hpp"
#include "game/run/scoring.hpp"
#include "game/run/speed.hpp"
#include "game/scene/hud.hpp"
#include "game/scene/toast.hpp"
#include "ui/dialog.hpp"

namespace zephra {

namespace {

constexpr auto beat = 500ms;
constexpr int world_of_the_ending = 9;

using Missions = std::vector<CompletedMission>;

struct Credit {
    bool new_record = false;
    Missions list_mission;  // those that this run completed
};

// A sky stage counts as the world that it interrupted.
int world_reached(const Game& game) {
    if (game.state.current_stage == Stage::ending().name) return world_of_the_ending;
    // `levelCount` starts at 1, so the first world is entry 0; a count of 0 would make `at` throw.
    return game.gameVars.levelTable.at(game.gameVars.levelCount - 1).level;
}

double longest_flight(const RunLog& log) {
    // The maximum of an empty range is undefined, so a run without flights answers 0 here.
    if (!log.zephra || log.zephra->empty()) return 0;
    return std::ranges::max(*log.zephra, {}, &ZephraFlight::time).time;
}

Missions advance_missions(Game& game, const RunResult& result) {
    const std::pair<Division, double> achieved[] = {
        {Division::accrue_distance, result.distance},
        {Division::distance, result.distance},
        {Division::accrue_score, result.total},
        {Division::score, result.total},
        {Division::accrue_gold, game.run_gold},
        {Division::gold, game.run_gold},
        {Division::accrue_playtime, game.gameVars.playTime},
        {Division::high_zephra_time, longest_flight(game.gameVars.logTable)},
        {Division::stage_num, world_reached(game)},
    };
    Missions completed;
    for (const auto& [division, value] : achieved) {
        if (const auto mission = game.sceneFunctions.update_mission(division, value)) {
            completed.push_back(*mission);
        }
    }
    return completed;
}

Credit credit_run(Game& game, const RunResult& result) {
    // Compared before the write below replaces the old highscore; an equal total is no record.
    Credit credit{.new_record = result.total > game.userInfo.highscore};
    const auto writes = [&] {
        // The bonus reaches the wallet only: 100 gold at a rate of 2 pays 200, while the missions
        // are told 100.
        change_wallet(game, {.gold = game.run_gold * game.state.bonus_gold_rate});
        credit.list_mission = advance_missions(game, result);
        if (credit.new_record) update_user(game, "highscore = :total", {{"total", result.total}});
    };
    transact(game, writes, engine::Flush::later);
    return credit;
}

void show_mission_dialogs(Game& game, const Missions& missions);

void receive(Game& game, const CompletedMission& mission) {
    if (game.sceneFunctions.claim_mission(mission.id)) popup(game, game._s("mission_complete", mission.name));
}

// The back key and the bridge have dialogs too. This one waits for theirs, and returns if they replace it.
void announce_first(Game& game, const Missions& missions) {
    const auto try_again = [&game, missions] { show_mission_dialogs(game, missions); };
    // Starts over with the full list after another beat, so no mission is lost while a dialog is
    // in the way.
    if (is_dialog_open(game)) return try_again();

    // Needs a list that is not empty, which `show_mission_dialogs` ensures; of three missions, two
    // are passed on.
    const CompletedMission& mission = missions.front();
    const auto go_on = [&game, rest = Missions(missions.begin() + 1, missions.end())] {
        closeDialog(game, true);
        show_mission_dialogs(game, rest);
    };
    const auto receive_and_go_on = [&game, mission, go_on] {
        // Guarded, so that a claim that fails does not cut off the missions still waiting.
        game.engine.errors.guard([&] { receive(game, mission); });
        go_on();
    };
    dialog(game, {.kind = DialogKind::mission,
                  .text = mission.name,
                  .on_ok = go_on,
                  .on_cancel = receive_and_go_on,
                  .reward = mission.reward,
                  .on_replaced = try_again});
}

void show_mission_dialogs(Game& game, const Missions& missions) {
    if (missions.empty()) {
        border_levelup(game);
        saveData(game, engine::Flush::later);
    } else {
        game.timers.after(beat, [&game, missions] { announce_first(game, missions); });
    }
}

void settle_accounts(Game& game, const RunResult& result) {
    gaEvent(game, "game", "end", game.state.current_stage);
    game.sceneFunctions.refresh_item_badges();
    game.state.play = false;
    game.state.game_over_screen = true;

    // A failed write raises the alert and credits nothing, but the way to the lobby stays open.
    Credit credit;
    // Assigned only on success, so a failure leaves no record and no missions for the steps below.
    game.engine.errors.guard([&] { credit = credit_run(game, result); });

    const auto counted = [&game, missions = credit.list_mission] { show_mission_dialogs(game, missions); };
    game.timers.after(beat, [&game, result, new_record = credit.new_record, counted] {
        show_result(game, result, new_record, counted);
    });
}

void slow_down(Game& game) {
    game.timers.after(500ms, [&game] { set_speed(game, 3); });
    game.timers.after(700ms, [&game] { set_speed(game, 2); });
    game.timers.after(900ms, [&game] { settle_speed(game, 1); });
}

void play_jingle(Game& game) {
    // Reads the flag and clears it in one go, so the next run does not inherit a win.
    play_sound(game, std::exchange(game.state.ending, false) ? game.snd.win : game.snd.gameover);
}

}  // namespace

void game_over(Game& game) {
    State& state = game.state;
    stop_time_bar_glint(game);
    character::gameOver(game);
    clearGameState(game);
    slow_down(game);
    state.game_over = true;
    state.fix_pet = false;
    game.audio.stop_all();
    show_admob(game);

    // The score is fixed now and carried as a copy. Gold and play time are read only when the
    // accounts are settled, so they must survive until then.
    const auto result = score_run(game.run_score, state.bonus_score_rate, game.distance_meter, state.level);
    game.timers.after(beat, [&game] { play_jingle(game); });
    game.timers.after(2 * beat, [&game, result] { settle_accounts(game, result); });
}

}  // namespace zephra
