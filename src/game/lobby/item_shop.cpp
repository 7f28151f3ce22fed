/*
 * Builds the item shelf and its description box, and keeps both in step with the counts and ticks
 * in `dataTable`. A tap on a cell flips the tick of an owned item and selects the item; the buy
 * button then acts on whatever `itemShopList.selected` holds. Ticks and counts are never changed
 * on screen directly: code writes `dataTable` first and calls `refresh_item_badges`, which redraws
 * the cells from it. `create_item_shop` fills the handles in `game.item_shop`, so it has to run
 * before the other functions here, and that object must exist before it.
 */
#include "game/lobby/item_shop.hpp"

#include "app/storage/settings_file.hpp"
#include "game/lobby/buy_button.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/purchases.hpp"
#include "game/lobby/shop_list.hpp"
#include "game/rules/item.hpp"
#include "game/run/run_start.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"

namespace zephra {

struct ItemShop {
    // The handles of one cell that change after creation. `img_amount` is the parent of
    // `txt_amount`, so hiding the badge hides its number too.
    struct Stock {
        engine::Group img_amount;
        engine::Text txt_amount;
        engine::Image check;
    };

    ShopList itemShopList;
    ById<RunItem, Stock> stock;
    engine::Image item_img;
    engine::Text txt_title_item;
    engine::Text txt_desc_item;
    BuyButton btn_purchase_item;
};

namespace {

// The figure that a description quotes, where it quotes one.
constexpr ById<RunItem, double> quoted_figures{{balance.itemTimeBonus, balance.rocketRideTime.count(), 0, 0,
                                                balance.relayBonusTimeBase, balance.revivalBonusTime}};

// Moves the selection and rewrites the description box to match. It neither ticks nor saves, so
// opening the panel can use it without side effects on the settings.
void select_item(Game& game, RunItem id) {
    ItemShop& panel = *game.item_shop;
    select_shop_entry(game, panel.itemShopList, static_cast<std::size_t>(id));
    panel.item_img.set_picture(item_icon(id));
    panel.txt_title_item.set_text(item_name(game, id));
    // A figure is passed for each item; `bunsin` and `buddha_hands` pass 0.
    panel.txt_desc_item.set_text(game._s(join("item_desc_", text_of(id)), quoted_figures[id]));
    panel.btn_purchase_item.set_price(item_prices[id]);
}

void tap_item(Game& game, RunItem id) {
    DataTable& settings = game.dataTable;
    // An item that is not owned can't be ticked: with a count of 0 the flag becomes false whatever
    // it was. With a count of 2, taps alternate between true and false.
    settings.item_flag[id] = settings.item_num[id] > 0 && !settings.item_flag[id];
    refresh_item_badges(game);
    select_item(game, id);
    item::preview(game, id);
}

void buy_selected_item(Game& game) {
    const auto id = static_cast<RunItem>(game.item_shop->itemShopList.selected);
    // Must run after `store_items` has raised the count, because a count of exactly 1 is how it
    // recognises a first purchase. Going from 0 to 1 sets the tick; going from 1 to 2 leaves it
    // alone.
    const auto shelve = [&game, id] {
        // The first one comes ticked; further ones leave the tick as the player set it.
        if (game.dataTable.item_num[id] == 1) game.dataTable.item_flag[id] = true;
        refresh_item_badges(game);
        // Saved last, so that the file gets the new tick along with the new count.
        saveData(game);
    };
    // The lambdas hold `id` by value, so they deliver the item that was selected at the tap.
    confirm_purchase(game, {ShopTab::item, item_name(game, id), item_prices[id]},
                     {.store = [&game, id] { store_items(game, id, 1); }, .then = shelve});
}

void add_item_list(Game& game, engine::Group group) {
    ItemShop& panel = *game.item_shop;
    add_picture(group, "images/ui_png/ready_skill/ready_bar.png", {16, 40});
    // Assigned before the loop, since `make_shop_cell` is handed this list for each cell.
    panel.itemShopList = {.view = group.add_group({.x = 28, .y = 51}), .grid = {2, {67, 72}}};
    for (const RunItem id : all_ids<RunItem>) {
        const auto cell = make_shop_cell(game, panel.itemShopList, item_icon(id), item_name(game, id),
                                         [&game, id] { tap_item(game, id); });
        ItemShop::Stock& stock = panel.stock[id];
        stock.img_amount = cell.add_group({.x = 50, .y = 40});
        stock.img_amount.add_image("images/kit/badge.png");
        stock.txt_amount = stock.img_amount.add_text("", {.size = 13, .max_width = 15});
        stock.check = cell.add_image("images/kit/tick.png", {.x = 15, .y = 5});
    }
}

void add_description(Game& game, engine::Group group) {
    ItemShop& panel = *game.item_shop;
    add_picture(group, "images/ui_png/ready_skill/desc_box.png", {166, 36});
    panel.item_img = group.add_image(item_icon({}), {.x = 192, .y = 64, .width = 40, .height = 40});
    panel.txt_title_item = group.add_text(
        "", {.x = 215, .y = 50, .color = color::dark_brown, .anchor = Anchor::left, .max_width = 122});
    panel.txt_desc_item = group.add_text("", {.x = 215,
                                              .y = 59,
                                              .size = 10,
                                              .color = color::dark_brown,
                                              .anchor = Anchor::top_left,
                                              .width = 124,
                                              .height = 38});
    group.add_area({200, 36, 75, 40}).on_tap(link_to(game, Menu::shop_coin));
    panel.btn_purchase_item = add_buy_button(game, group, {275, 115}, [&game] { buy_selected_item(game); });
}

void add_start_button(Game& game, engine::Group group) {
    const auto start = unless_blocked(game, [&game] { request_start(game, StartButton::item_shop); });
    const auto button =
        add_button(game, group, "images/btn/start_btn.png", {.x = 255, .y = 251, .on_release = start});
    // Filed under the same `StartButton` that `request_start` receives above, which ties the
    // labels to this button. The minus text starts hidden.
    game.elements.star_labels[StartButton::item_shop] = {
        .txt_star = button.add_text("5", {.x = -44, .y = -2, .size = 15, .max_width = 26}),
        .txt_minus = group.add_text("-1", {.x = 211, .y = 226, .size = 20, .emboss = true, .visible = false}),
    };
}

}  // namespace

void create_item_shop(Game& game) {
    const auto group = game.group.shop_item = create_panel(game);
    add_title(game, group, "images/ui_png/ready_skill/ready_title.png");
    add_item_list(game, group);
    add_description(game, group);
    add_picture(group, game._s("images/ui_png/ready_skill/tip_bar.png"), {166, 142});
    add_start_button(game, group);
}

void open_item_shop(Game& game) {
    // `select_menu` calls this each time the item shop is chosen, so the badges pick up changes
    // made elsewhere and the selection returns to `time_bonus`.
    refresh_item_badges(game);
    select_item(game, RunItem::time_bonus);
}

void refresh_item_badges(Game& game) {
    for (const RunItem id : all_ids<RunItem>) {
        const ItemShop::Stock& stock = game.item_shop->stock[id];
        const int count = game.dataTable.item_num[id];
        stock.img_amount.set_visible(count > 0);
        stock.txt_amount.set_text(number_text(count));
        stock.check.set_visible(item::is_packed(game, id));
    }
}

}  // namespace zephra
