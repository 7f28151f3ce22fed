/*
 * Switches the lobby between its panels. `select_menu` looks the menu up in `menus`, runs its
 * hooks, slides the panels out to the left and, once they are gone, slides in the one that
 * `selected_menu` names. Touch is released when that panel arrives.
 */
#include "game/lobby/select_menu.hpp"

#include <utility>

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "app/wallet.hpp"
#include "game/lobby/currency_shop.hpp"
#include "game/lobby/item_shop.hpp"
#include "game/lobby/main_screen.hpp"
#include "game/lobby/profile_panel.hpp"
#include "game/lobby/skill_shop.hpp"
#include "game/lobby/tips.hpp"
#include "game/progression/gacha_panel.hpp"
#include "game/progression/mission_panel.hpp"

namespace zephra {

namespace {

// Serves both slides and the wait between them, so a full change takes about 200 ms.
constexpr auto slide_time = 100ms;

struct MenuRow {
    engine::Group Groups::*panel;
    void (*set_up)(Game&) = nullptr;     // on every selection, also of the menu on show
    void (*on_change)(Game&) = nullptr;  // only when coming from another panel
    bool has_tips = false;
};

// Turns a tab into a plain function of `Game&`, the type that `set_up` can hold.
template <Menu tab>
void open_tab(Game& game) {
    open_currency_shop(game, tab);
}

// Rows are found by position, so they must stay in the order of `Menu`. The three currency tabs
// share one panel, as do `ready` and the last row.
constexpr ById<Menu, MenuRow> menus{{{
    {.panel = &Groups::ready_2},
    {.panel = &Groups::shop_item, .set_up = open_item_shop},
    {.panel = &Groups::shop_skill, .set_up = make_skill_shop},
    {.panel = &Groups::shop_coin, .set_up = open_tab<Menu::shop_gold>},
    {.panel = &Groups::shop_coin, .set_up = open_tab<Menu::shop_star>},
    {.panel = &Groups::shop_coin, .set_up = open_tab<Menu::shop_coin>},
    {.panel = &Groups::mission, .on_change = open_mission_panel},
    {.panel = &Groups::profile, .set_up = open_profile_panel, .has_tips = true},
    {.panel = &Groups::option},
    {.panel = &Groups::gacha, .on_change = open_gacha_panel, .has_tips = true},
    {.panel = &Groups::ready_2, .on_change = end_magnet_preview},  // game
}}};

// Every panel, since START leaves the item shop standing while `selected_menu` no longer names it.
void slide_panels_out(Game& game) {
    for (const MenuRow& row : menus) {
        const engine::Group panel = game.group.*row.panel;
        // Stops a slide still under way, which would otherwise pull the panel towards another
        // place.
        game.tweens.cancel(panel);
        game.tweens.to(panel, {.x = -game.W, .time = slide_time});
    }
}

void slide_selected_panel_in(Game& game) {
    // Read when the timer fires, so if another menu was selected during the wait, the latest one
    // comes in.
    const MenuRow& row = menus[game.selected_menu];
    const engine::Node panel = (game.group.*row.panel).show();
    game.tweens.to(
        panel, {.x = game.panel_x, .time = slide_time, .then = [&game] { game.state.block_touch = false; }});
    if (row.has_tips) change_desc(game);
}

}  // namespace

// The screen is reported even when the selection is then refused. `force` skips the touch check
// and nothing else.
void select_menu(Game& game, Menu menu, bool force) {
    gaScreen(game, text_of(menu));
    if (game.state.block_touch && !force) return;
    if (menu != Menu::ready) play_sound(game, game.snd.click);
    show_wallet(game);

    const MenuRow& row = menus[menu];
    if (row.set_up) row.set_up(game);
    // Comes after `set_up`, which therefore still sees the previous menu in `selected_menu`.
    const Menu before = std::exchange(game.selected_menu, menu);
    // Going from `shop_gold` to `shop_star` stops here: `set_up` has already changed the tab, and
    // the shared panel stays in place.
    if (menu == before || (is_currency_shop(menu) && is_currency_shop(before))) return;

    highlight_menu_button(game, menu);
    if (row.on_change) row.on_change(game);
    slide_panels_out(game);
    game.timers.after(slide_time, [&game] { slide_selected_panel_in(game); });
}

}  // namespace zephra
