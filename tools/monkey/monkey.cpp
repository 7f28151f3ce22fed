/*
 * Plays at random until the given game time is spent, checking the game as it goes. roam starts
 * the outing and lets Monkey fill the time with spells: a run, aimless gestures, a try at starting
 * a run, or the way home. The spells pass through rest, where time goes by, the invariants are
 * checked, alerts are answered and a change of place is noted. The choices here draw on the
 * outing's dice, so one draw more or less changes what a seed plays from there on.
 */
#include "monkey/monkey.hpp"

#include "app/text.hpp"
#include "game/run/stage_map.hpp"
#include "monkey/antics.hpp"
#include "monkey/way_home.hpp"
#include "ui/dialog.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;
using namespace zephra;

// Added to the time asked of fidget, so a request for 0 s still lasts 2 s, and one for up to 15 s
// lasts 2 to 17.
constexpr auto shortest_spell = 2s;
constexpr auto longest_run = 20min;

// Several of these states can hold at once, so the order decides: a paused ending is the credits
// and not a pause, and the end of a run is told before its world.
std::string whereabouts(const Game& game) {
    const State& state = game.state;
    if (game.gameVars.tutorial) return "tutorial";
    if (state.ending) return state.pause ? "credits" : "ending";
    if (state.game_over) return state.is_start ? "game over" : "result";
    if (game.gameVars.ask_revival) return "time out";
    if (state.pause) return "pause";
    if (state.sky) return "sky";
    if (state.play) return join("world ", game.last_level);
    if (state.is_start) return "intro";
    if (state.block_touch_gacha) return "reveal";
    if (game.elements.gray_bg_2.showing()) return "popup";
    return state.ready ? std::string{text_of(game.selected_menu)} : "in between";
}

// Blind play ends in the first world or the second. These meddle with a run, to reach the rest as often.
using Fate = void (*)(Outing&);

void no_luck(Outing&) {}

// Called about once a turn while a run is in play, so the time runs out after some 30 turns on
// average.
void sudden_end(Outing& outing) {
    if (outing.one_in(30)) outing.game().state.game_time = 0;
}

void endless_time(Outing& outing) {
    Game& game = outing.game();
    // Only a clock that still has time is refilled; one at zero stays there, so that a run already
    // out of time can finish.
    if (game.state.game_time > 0) game.state.game_time = game.max_time;
}

void short_stages(Outing& outing) {
    endless_time(outing);
    if (outing.one_in(10)) outing.game().map_column = map_width(outing.game().mapCells);
}

// Repeats serve as weights. Of eight runs, on average two are left alone, three end suddenly, one
// never lacks time and two also hurry through the stages.
constexpr Fate fates[] = {no_luck,    no_luck,      sudden_end,   sudden_end,
                          sudden_end, endless_time, short_stages, short_stages};

class Monkey {
public:
    Monkey(Outing& outing, Tally& tally) : outing_(outing), tally_(tally) {}

    void spend_a_spell() {
        const Game& game = outing_.game();
        if (outing_.one_in(8)) return prove_the_way_home();
        // A run that is paused or under a dialog is not played on; it gets gestures or button
        // taps, which can release it.
        if (game.state.is_start && !is_held()) return run();
        if (game.gameVars.tutorial) return fidget(10s, 400ms);
        if (outing_.one_in(4)) return set_off();
        fidget(some_of(15s), outing_.one_in(2) ? 100ms : 600ms);
    }

    void prove_the_way_home() {
        go_home(outing_, outing_.one_in(3) ? Patience::sits_it_out : Patience::gives_up);
        start_run(outing_);
        prove_runner(outing_);
        ++tally_.seen["way home"];
    }

private:
    Millis some_of(Millis time) { return outing_.dice.fraction() * time; }

    void fidget(Millis time, Millis longest_rest) {
        for (const Millis end = outing_.played() + shortest_spell + time; outing_.played() < end;) {
            fool_around(outing_);
            rest(longest_rest);
        }
    }

    // Chance alone would seldom find the taps that start a run, and never be in the middle of something else.
    void set_off() {
        // Each button is looked for anew, after any gesture, so one pass can lead through several
        // screens.
        for (const char* button : {"btn_resume.png", "restart.png", "ready_start.png", "start_btn.png"}) {
            if (outing_.one_in(3)) fool_around(outing_);
            if (!outing_.shows(button)) continue;
            outing_.note(button);
            outing_.tap(button);
            if (outing_.one_in(2)) fool_around(outing_);
            rest(600ms);
        }
    }

    // The seams between the phases of a run are where faults hide, so many of them startle the monkey.
    void run() {
        // One fate for the whole run, drawn once.
        const Fate fate = outing_.dice.pick(fates);
        const Millis deadline = outing_.played() + longest_run;
        while (outing_.game().state.is_start && !is_held()) {
            require(outing_.played() < deadline, "the run never ends");
            if (outing_.game().state.play) fate(outing_);
            // rest updates place_, so the old one must be copied before it.
            const std::string before = place_;
            play_blindly(outing_);
            rest(600ms);
            // Going from the sky to world 2 startles the monkey once in ten times, going from
            // world 2 to the sky every second time.
            const int odds = place_.starts_with("world") ? 10 : 2;
            if (place_ != before && outing_.one_in(odds)) fidget(0s, 200ms);
        }
    }

    bool is_held() { return outing_.game().state.pause || is_dialog_open(outing_.game()); }

    void rest(Millis longest) {
        outing_.wait(some_of(longest));
        check_always(outing_);
        tally_.peak.raise_to(Census::of(outing_.engine()));
        if (const engine::Alert* alert = outing_.device().open_alert()) {
            // Buttons count from one: an alert with three is answered with 1, 2 or 3.
            outing_.answer(outing_.dice.between(1, static_cast<int>(alert->buttons.size())));
        }
        if (outing_.device().has_exited()) outing_.start();

        const std::string place = whereabouts(outing_.game());
        // exchange stores the new place and returns the old one, so a long stay is noted and
        // counted once.
        if (std::exchange(place_, place) == place) return;
        outing_.note("-> " + place);
        ++tally_.seen[place];
    }

    Outing& outing_;
    Tally& tally_;
    std::string place_;
};

}  // namespace

void roam(Outing& outing, Millis time, Tally& tally) {
    outing.start();
    Monkey monkey{outing, tally};
    while (outing.played() < time) monkey.spend_a_spell();
    monkey.prove_the_way_home();
    tally.played += outing.played();
    tally.seen["start"] += outing.starts();
}

}  // namespace monkey
