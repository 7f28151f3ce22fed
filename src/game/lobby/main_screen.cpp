/*
 * Lays out the lobby: the start panel, the top bar with its three currency counters, the cast
 * areas and the column of menu buttons. Nearly all taps end in `select_menu`, which in turn calls
 * `highlight_menu_button` when the panel changes. `create_main_screen` must make
 * `game.group.ready` first, because the helpers and the lobby's panels attach themselves to it.
 */
#include "game/lobby/main_screen.hpp"

#include "app/audio.hpp"
#include "app/wallet.hpp"
#include "game/lobby/character_shop.hpp"
#include "game/lobby/currency_shop.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/select_menu.hpp"
#include "game/progression/pet_panels.hpp"
#include "game/run/advertisement.hpp"
#include "ui/buttons.hpp"

namespace zephra {

struct MainScreen {
    ById<Menu, engine::Button> buttons;  // of the column at the right edge; null for the other menus
};

namespace {

// The two scales differ enough to tell the chosen button apart; buttons are created at the resting
// one, so no highlight is needed at the start.
constexpr double resting_scale = 0.9;
constexpr double chosen_scale = 1.1;

// `from_right` is subtracted from the screen width, so the buttons keep to the right edge: 20 at a
// width of 480 gives x = 460.
struct MenuButton {
    Menu opens;
    const char* picture;
    double from_right;
    double y;
};

constexpr MenuButton menu_column[] = {
    {Menu::shop_skill, "images/menu/shop.png", 10, 60},
    {Menu::gacha, "images/menu/ninjamon.png", 20, 100},
    {Menu::mission, "images/menu/mission.png", 0, 133},
    {Menu::profile, "images/menu/profile.png", 0, 167},
};
// Kept out of `menu_column`, so `highlight_menu_button` never resizes it and its handle is not
// stored.
constexpr MenuButton options_button{Menu::option, "images/ui_png/btn_option.png", 45, 13};

struct Counter {
    Menu opens;
    engine::Rect area;
};

// Areas are relative to the inner bar. They span 0 to 85, 90 to 195 and 200 to 300, so no two
// overlap.
constexpr Counter counters[] = {
    {Menu::shop_coin, {0, 0, 85, 30}},
    {Menu::shop_gold, {90, 0, 105, 30}},
    {Menu::shop_star, {200, 0, 100, 30}},
};

void add_start_panel(Game& game) {
    const auto get_ready = [&game] {
        hide_admob(game);
        select_menu(game, Menu::shop_item);
    };
    // This is the panel that `select_menu` slides for `Menu::ready`. It is created at `panel_x`,
    // already in place, where the others start off to the left.
    game.group.ready_2 = game.group.ready.add_group({.x = game.panel_x, .y = panel_y});
    game.elements.btn_ready =
        add_button(game, game.group.ready_2, "images/btn/ready_start.png",
                   {.x = 190, .y = 243, .anchor = Anchor::top_left, .on_release = get_ready});
}

void add_top_bar(Game& game) {
    add_picture(game.group.ready, "images/ui_png/top_bar_outer.png").set_width(game.W);
    // Centres the bar's content for the given width: 480 gives x = 0 and 570 gives x = 45.
    const auto top = game.group.ready.add_group({.x = (game.W - 150) / 2 - 165});
    add_picture(top, "images/ui_png/top_bar_inner.png");
    for (const Counter& counter : counters) {
        top.add_area(counter.area).on_release([&game, menu = counter.opens] { select_menu(game, menu); });
    }

    Elements& labels = game.elements;
    labels.txt_gem = top.add_text("", {.x = 80, .y = 15, .anchor = Anchor::right, .max_width = 52});
    labels.txt_gold = top.add_text("", {.x = 176, .y = 15, .anchor = Anchor::right, .max_width = 60});
    labels.txt_star = top.add_text("5", {.x = 232, .y = 15, .size = 13, .max_width = 22});
    labels.txt_star_remain = top.add_text("0:00", {.x = 262, .y = 15, .size = 12, .alpha = 0.5});
    show_wallet(game);
}

void add_cast_buttons(Game& game) {
    // Wraps a function in the touch check and a click sound. `open` is captured by value, since it
    // is a parameter that is gone by the time of the tap.
    const auto with_click = [&game](void (*open)(Game&)) {
        return unless_blocked(game, [&game, open] {
            play_sound(game, game.snd.click);
            open(game);
        });
    };
    const engine::Group lobby = game.group.ready;
    add_picture(lobby, game._s("images/ui_png/btn_chracter.png"), {game.W - 115, 290});
    lobby.add_area({game.W - 115, 285, 50, 35}).on_press(unless_blocked(game, [&game] {
        make_select_character(game);
    }));
    lobby.add_area({game.W - 60, 285, 60, 35}).on_press(with_click(show_pet_select));

    // Ends at y = 285, just where the two areas below begin, so one press can't hit both.
    const engine::Rect over_the_runner{game.W - 100, 215, 100, 70};
    lobby.add_area(over_the_runner).on_press(with_click(make_select_character));
}

engine::Button add_menu_button(Game& game, const MenuButton& button) {
    return add_button(game, game.group.ready, button.picture,
                      {.x = game.W - button.from_right,
                       .y = button.y,
                       .scale = resting_scale,
                       .on_press = [&game, menu = button.opens] { select_menu(game, menu); }});
}

}  // namespace

void create_main_screen(Game& game) {
    // Starts one screen width to the right. Positions inside it are relative to the group, so they
    // hold wherever it is moved.
    game.group.ready = game.gameVars.this_scene.add_group({.x = game.W});
    add_start_panel(game);
    add_top_bar(game);
    add_cast_buttons(game);
    for (const MenuButton& button : menu_column) {
        game.main_screen->buttons[button.opens] = add_menu_button(game, button);
    }
    add_menu_button(game, options_button);
    game.elements.btn_profile = game.main_screen->buttons[Menu::profile];
}

void highlight_menu_button(Game& game, Menu menu) {
    // The currency tabs have no button of their own and light up the shop's: `shop_gold` enlarges
    // `shop_skill`. A menu without a button, such as `option`, matches none and leaves the whole
    // column at 0.9.
    const Menu chosen = is_currency_shop(menu) ? Menu::shop_skill : menu;
    for (const MenuButton& button : menu_column) {
        game.tweens.to(game.main_screen->buttons[button.opens],
                       {.scale = button.opens == chosen ? chosen_scale : resting_scale, .time = 100ms});
    }
}

}  // namespace zephra
