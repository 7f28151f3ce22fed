/*
 * Shows and hides the skill button and passes presses on to the pet's skill. The picture and the
 * touch area are separate: the picture fades by its alpha, while the area slides on or off the
 * left edge of the screen.
 */
#include "game/scene/launch_button.hpp"

namespace zephra {

namespace {

constexpr double area_size = 90;

void on_press(Game& game) {
    const bool running = game.gameVars.tutorial || (game.state.start && !game.state.pause);
    // A button that is still fading in has an alpha below 1 and takes no press.
    if (!running || !game.state.possible_pet_skill || game.elements.btn_launch.alpha() < 1) return;
    if (game.gameVars.tutorial) game.gameVars.skill = true;
    game.sceneFunctions.launch_pet_skill();
}

void fade_button(Game& game, double alpha, Millis time) {
    const engine::Sprite button = game.elements.btn_launch;
    // An earlier fade left running would go on changing the alpha against the new one.
    game.tweens.cancel(button);
    if (time > 0ms) {
        game.tweens.to(button, {.alpha = alpha, .time = time});
    } else {
        button.set_alpha(alpha);
    }
}

}  // namespace

void create_launch_button(Game& game) {
    const engine::Group view = game.gameVars.this_scene;
    game.elements.btn_launch =
        view.add_sprite(game.sceneSpriteFactory, "nin_button", {.alpha = 0, .scale = 0.8});
    game.elements.btn_launch.set_anchor(Anchor::top_right).move_to(area_size, 245);
    // Starts wholly off the screen, spanning x from -90 to 0, until the button is shown.
    game.elements.btn_launch_area = view.add_area({-area_size, H - area_size, area_size, area_size});
    game.elements.btn_launch_area.on_press([&game] { on_press(game); });
}

void show_launch_button(Game& game, Millis fade) {
    game.elements.btn_launch.play();
    game.elements.btn_launch_area.set_x(0);
    fade_button(game, 1, fade);
}

void hide_launch_button(Game& game, Millis fade) {
    game.elements.btn_launch.pause();
    // The area leaves at once, even when the picture takes time to fade.
    game.elements.btn_launch_area.set_x(-area_size);
    fade_button(game, 0, fade);
}

void withdraw_pet_skill(Game& game) {
    game.state.possible_pet_skill = false;
    hide_launch_button(game);
}

}  // namespace zephra
