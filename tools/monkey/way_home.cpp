/*
 * Drives the game by taps and waits from wherever it stands to a settled lobby, from there into a
 * run, and then makes the runner jump. Each stage starts where the one before it ended, so they
 * are called in that order. All of them act through the one `Outing`, reading the game's state and
 * the pictures on show afresh before each step, and a `require` that fails ends the stage.
 */
#include "monkey/way_home.hpp"

#include "app/text.hpp"
#include "monkey/invariants.hpp"
#include "ui/dialog.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;
using namespace zephra;

constexpr auto look_around = 400ms;
// The tutorial's end is the slowest to settle: its music fades for almost three seconds.
constexpr auto settling_time = 4s;
constexpr auto longest_way = 10min;

// Of two that show, the frontmost is taken, which on a question is Cancel.
constexpr std::array exits{"/btn_check.png", "/btn_cancel.png", "/btn_close.png", "/btn_exit.png",
                           "/btn_main_result.png"};
constexpr std::array shortcuts{"/btn_pause.png", "/btn_main.png", "/skip.png"};

bool is_home(Outing& outing) {
    Game& game = outing.game();
    return game.state.ready && !game.state.is_start && game.selected_menu == Menu::ready &&
           !is_dialog_open(game) && !game.elements.gray_bg_2.showing() && !game.state.block_touch_gacha &&
           !outing.device().open_alert() && outing.shows("ready_start.png");
}

// Searches from the back of the list, where the frontmost things are, so the order of names in
// `exits` decides nothing. The slash in each name makes the whole file name match. A paused run is
// left through `shortcuts` under `gives_up`, but resumed under `sits_it_out`.
std::optional<harness::Thing> find_exit(Outing& outing, Patience patience) {
    const auto things = outing.screen();
    const auto found = std::find_if(things.rbegin(), things.rend(), [patience](const harness::Thing& thing) {
        const auto is = [&thing](const char* name) { return thing.image.ends_with(name); };
        return std::ranges::any_of(exits, is) ||
               (patience == Patience::gives_up ? std::ranges::any_of(shortcuts, is) : is("/btn_resume.png"));
    });
    return found == things.rend() ? std::nullopt : std::optional{*found};
}

// Takes at most one action a call, an alert before all else. If no branch fits, as in an ordinary
// run being sat out, it does nothing and the caller's loop lets time pass.
void step_towards_home(Outing& outing, Patience patience) {
    if (const engine::Alert* alert = outing.device().open_alert()) {
        outing.answer(static_cast<int>(alert->buttons.size()));
    } else if (const auto exit = find_exit(outing, patience)) {
        outing.note("leave by " + exit->image);
        outing.tap(exit->box.center());
    } else if (outing.game().gameVars.tutorial) {
        outing.tap(outing.one_in(2) ? open_field : launch_button);
    } else if (outing.game().state.block_touch_gacha) {
        // A new pet's show, over a lobby that may lie there ready; a tap anywhere ends it once it is over.
        outing.tap(open_field);
    }
}

void choose(Outing& outing, const char* picture) {
    require(outing.shows(picture), join(picture, " does not show"));
    outing.note(picture);
    outing.tap(picture);
    outing.wait(look_around);
}

}  // namespace

void go_home(Outing& outing, Patience patience) {
    outing.note("go home");
    const Millis deadline = outing.played() + longest_way;
    const auto is_away = [&outing] { return !is_home(outing); };
    // One glimpse of the lobby is not enough: it must hold for all of `settling_time`. If anything
    // disturbs it after, say, 3s, the wait ends early and the loop takes another step.
    while (is_away() || outing.wait_until(is_away, settling_time)) {
        require(outing.played() < deadline, "there is no way back to the lobby");
        if (outing.device().has_exited()) outing.start();
        step_towards_home(outing, patience);
        outing.wait(look_around);
        check_always(outing);
    }
    check_lobby(outing);
}

void start_run(Outing& outing) {
    if (outing.game().remain_star == 0) outing.take_a_break(1h);
    choose(outing, "ready_start.png");
    choose(outing, "start_btn.png");
    if (outing.shows("btn_singleplay.png")) {
        // The draw is made only when both choices show.
        const bool with_partner = outing.shows("friend_select.png") && outing.one_in(2);
        choose(outing, with_partner ? "friend_select.png" : "btn_singleplay.png");
    }
    require(outing.wait_until([&outing] { return outing.game().state.play; }, 5s), "START starts no run");
}

void prove_runner(Outing& outing) {
    constexpr double a_jump = 60;
    const Game& game = outing.game();
    const auto is_running = [&game] {
        return game.state.action == Action::run && !game.state.ride && !game.state.headstart &&
               game.runner.run.y() < H;
    };
    const auto jumps = [&] {
        require(outing.wait_until(is_running, 20s), "the runner never runs");
        // Measured anew on each try, as the ground's height may differ. Since y shrinks upwards, a
        // start at 400 needs a y below 340 within the half second.
        const double ground = game.runner.run.y();
        outing.note("jump");
        outing.tap(open_field);
        return outing.wait_until([&] { return game.runner.run.y() < ground - a_jump; }, 500ms);
    };
    outing.wait(500ms);
    // A pit or a blade may spoil one try.
    bool jumped = false;
    for (int tries = 0; tries < 3 && !jumped; ++tries) jumped = jumps();
    require(jumped, "the runner cannot jump");
    require(game.distance_meter > 0 && game.gameVars.playTime > 0, "the run stands still");
    require(game.runner.run.visible() && outing.shows("btn_pause.png"), "the run cannot be seen");
}

}  // namespace monkey
