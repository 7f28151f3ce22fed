/*
 * Stops a run in place and later lets it go on or ends it. `pause` asks `can_pause`, takes a still
 * picture of the scene, silences the audio, freezes the world and, unless silent, lays the panel
 * on top. The panel's two buttons lead to `go_on`, which resumes, or to `give_up`, which thaws the
 * world into a finished run and leaves for the lobby. `freeze_world` and `thaw_world` are a pair:
 * what one stops, the other has to set going again. `state.pause` keeps `pause` and `resume` from
 * freezing or thawing twice.
 */
#include "game/run/pause.hpp"

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/item.hpp"
#include "game/run/game_loop.hpp"
#include "game/run/go_main.hpp"
#include "game/run/run_timers.hpp"
#include "game/scene/knife_warnings.hpp"
#include "game/scene/weather.hpp"
#include "ui/buttons.hpp"
#include "ui/dialog.hpp"

namespace zephra {

// Has to outlast the call to `pause`: the still stays on the scene until `uncover` removes it.
struct PauseScreen {
    engine::Node screenShot;
};

namespace {

constexpr engine::Vec2 button_size{83.75, 37.52};

// Once a run is over only its own sequence may stop and start the world. The lobby's stage runs too, but
// the run's pause button takes touches there while it fades out.
bool can_pause(const Game& game, PauseMode mode) {
    const State& state = game.state;
    if (state.pause || !state.start || state.game_over || state.ending) return false;
    if (!state.is_start && !game.gameVars.tutorial) return false;
    // `force` lifts just this last condition: at a `game_time` of 0 an ordinary pause is refused
    // and a forced one accepted, but neither gets past the checks above.
    return mode.force || state.game_time > 0 || game.gameVars.tutorial;
}

void freeze_world(Game& game) {
    game.state.pause = true;
    stop_game_loop(game);
    game.physics.pause();
    game.runner.run.pause();
    game.elements.pet.pause();
    if (game.state.running_bg == Theme::beach) stop_waves(game);

    game.ti.main_timer.pause();
    for (const engine::Timer timer : run_timers(game)) timer.pause();
    pause_knife_warnings(game);
    settle_dialog(game);
    game.tweens.pause_all();
    item::pauseEffects(game);
}

void thaw_world(Game& game) {
    game.state.pause = false;
    start_game_loop(game);
    game.physics.start();
    character::play(game);
    game.elements.pet.play();
    if (game.state.running_bg == Theme::beach) start_waves(game);

    // With `state.sky` set the run clock stays paused after the thaw, while the other run timers
    // go on.
    if (!game.state.sky) game.ti.main_timer.resume();
    for (const engine::Timer timer : run_timers(game)) timer.resume();
    resume_knife_warnings(game);
    game.tweens.resume_all();
    item::resumeEffects(game);
}

// The worlds' banners lie above the scene, and would hide the panel.
void set_banners_visible(Game& game, bool visible) {
    for (const engine::Node banner : game.elements.stage) banner.set_visible(visible);
}

// An open dialog is left out: its likeness would stay behind when it closes.
engine::Node capture_scene(Game& game) {
    auto above = game.engine.display.stage().children();
    above.erase(above.begin());
    // Nodes that were hidden already are taken off the list, or the second loop below would reveal
    // them.
    std::erase_if(above, [](engine::Node node) { return !node.visible(); });
    for (const engine::Node node : above) node.hide();
    const engine::Node still = game.gameVars.this_scene.add_screen_capture();
    for (const engine::Node node : above) node.show();
    return still;
}

void show_panel(Game& game) {
    set_banners_visible(game, false);
    game.group.pause.show().to_front();
    game.tweens.to(game.elements.txt_msg_3.set_text("Pause").to_front(), {.alpha = 1, .time = 100ms});
}

void uncover(Game& game) {
    game.pause_screen->screenShot.remove();
    set_banners_visible(game, true);
    game.group.pause.hide();
    game.tweens.cancel(game.elements.txt_msg_3);
    game.elements.txt_msg_3.set_alpha(0);
}

// The sound stays paused until the lobby is back.
void give_up(Game& game) {
    if (game.state.block_touch) return;
    // Set before the thaw: `block_touch` stops a second press during the wait below, and
    // `game_over` makes `can_pause` refuse a new pause of the thawed world.
    game.state.block_touch = game.state.game_over = true;
    play_sound(game, game.snd.jump);
    uncover(game);
    thaw_world(game);
    character::gameOver(game);
    clearGameState(game);
    game.runner.run.body().set_sensor(true);
    game.timers.after(leaving_time, [&game] { go_main(game); });
}

void go_on(Game& game) {
    play_sound(game, game.snd.play);
    resume(game);
}

double panel_center(const Game& game) {
    return game.W / 2 + 5;
}

// `offset` is measured from the panel's middle, so the callers' -50 and 50 place the two buttons
// evenly about it.
void add_choice(Game& game, const char* picture, double offset, void (*choose)(Game&)) {
    add_button(game, game.group.pause, picture,
               {.x = panel_center(game) + offset,
                .y = H - 120,
                .width = button_size.x,
                .height = button_size.y,
                .anchor = Anchor::top,
                .on_release = [&game, choose] { choose(game); }});
}

}  // namespace

void create_pause_panel(Game& game) {
    game.group.pause = game.gameVars.this_scene.add_group({.visible = false});
    game.group.pause.add_image("images/kit/panel.png",
                               {.x = panel_center(game), .y = 189, .width = 232, .height = 136, .slice = 28});
    add_choice(game, "images/btn/btn_main.png", -50, give_up);
    add_choice(game, "images/btn/btn_resume.png", 50, go_on);
}

void pause(Game& game, PauseMode mode) {
    if (!can_pause(game, mode)) return;
    // The still covers the dimmer, so it has to show in it.
    if (!mode.silent) game.elements.gray_bg.set_alpha(0.3).to_front();
    // The capture comes before `show_panel` because the panel belongs to the same scene and would
    // be in the picture.
    game.pause_screen->screenShot = capture_scene(game);
    game.audio.pause_all();
    freeze_world(game);
    if (!mode.silent) show_panel(game);
}

// The picture, the dimmer and the sound are put back in any case, but `thaw_world` runs only while
// `state.pause` is set, so that a running world is not started a second time.
void resume(Game& game) {
    uncover(game);
    game.elements.gray_bg.set_alpha(0);
    game.audio.resume_all();
    if (game.state.pause) thaw_world(game);
}

}  // namespace zephra
