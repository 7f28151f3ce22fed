/*
 * Sells gold and stars for gems on pages that share one panel, next to a page that only explains
 * gems. A table of tabs drives both selling pages: each has a grid of packs and a single buy
 * button that acts on the selected pack. Selecting a pack sets the button's price, and a tap on
 * the button builds the same offer again for the purchase dialog. Opening a menu shows its page
 * alone and selects its first pack.
 */
#include "game/lobby/currency_shop.hpp"

#include <span>

#include "app/audio.hpp"
#include "app/storage/saving.hpp"
#include "game/lobby/buy_button.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/purchases.hpp"
#include "game/lobby/shop_list.hpp"
#include "game/rules/item.hpp"
#include "game/run/stars.hpp"
#include "ui/modal.hpp"

namespace zephra {

// Menus without a page keep a default Page, whose group open_currency_shop also runs through
// set_visible.
struct CurrencyShop {
    struct Page {
        engine::Group group;
        ShopList list;
        BuyButton buy;
    };

    ById<Menu, Page> pages;  // only the shop's own three menus have one
};

namespace {

// `icons` is the start of a file name that the pack's amount completes. `area` is the tab's touch
// area in the panel's coordinates.
struct Tab {
    Menu menu;
    ShopTab sells;
    std::span<const Pack> packs;
    const char* strip;
    const char* icons;
    engine::Rect area;
};

// The buttons' handlers keep references to these entries, which works because the table lives as
// long as the program.
constexpr Tab tabs[] = {
    {Menu::shop_gold, ShopTab::gold, gold_packs, "images/ui_png/market/btn_2.png", "gold_", {22, 4, 90, 40}},
    {Menu::shop_star,
     ShopTab::star,
     star_packs,
     "images/ui_png/market/btn_3.png",
     "suriken_",
     {116, 4, 90, 40}},
};

// Used for the cell's name, the button's price and the purchase itself, so the three agree. Every
// pack is priced in gems.
Offer offer_of(const App& app, const Tab& tab, const Pack& pack) {
    return {
        tab.sells, app._s(join("expression_", text_of(tab.sells)), pack.amount), {Currency::gem, pack.gems}};
}

std::string icon_of(const App& app, const Tab& tab, const Pack& pack) {
    const std::string path = join("images/item_cash/", tab.icons, pack.amount, ".png");
    // Compares addresses, not values: only the last gold pack has a picture that goes through the
    // translation lookup. The pack must therefore be passed by reference straight from gold_packs;
    // a copy would never match.
    const bool has_caption = &pack == &gold_packs.back();
    return has_caption ? app._s(path) : path;
}

Goods gold(Game& game, double amount) {
    return {.store = [&game, amount] { change_wallet(game, {.gold = amount}); }};
}

// The number of stars on show is refreshed in a step of its own, after the bought ones have been
// stored.
Goods stars(Game& game, int count) {
    return {.store = [&game, count] { add_bought_stars(game, count); },
            .then = [&game] { refresh_stars(game); }};
}

// The selection is read when the button is released, so one button serves all packs of the page.
void buy_selected_pack(Game& game, const Tab& tab) {
    const Pack& pack = tab.packs[game.currency_shop->pages[tab.menu].list.selected];
    confirm_purchase(game, offer_of(game, tab, pack),
                     tab.sells == ShopTab::gold ? gold(game, pack.amount) : stars(game, pack.amount));
}

void select_pack(Game& game, const Tab& tab, std::size_t index) {
    CurrencyShop::Page& page = game.currency_shop->pages[tab.menu];
    select_shop_entry(game, page.list, index);
    page.buy.set_price(offer_of(game, tab, tab.packs[index]).price);
    item::preview(game, std::nullopt);
}

// Needs the panel to exist already, and records the new group in pages, where open_currency_shop
// finds it.
engine::Group add_page(Game& game, Menu menu, const char* strip) {
    const auto page = game.currency_shop->pages[menu].group = game.group.shop_coin.add_group();
    add_picture(page, game._s(strip), {20, 6});
    return page;
}

void add_tab(Game& game, const Tab& tab) {
    const auto group = add_page(game, tab.menu, tab.strip);
    CurrencyShop::Page& page = game.currency_shop->pages[tab.menu];
    page.list = {.view = group.add_group({.x = 41, .y = 66}), .grid = {4, {75, 75}}};
    for (std::size_t index = 0; index < tab.packs.size(); ++index) {
        const Pack& pack = tab.packs[index];
        // The index is captured by value because the loop's variable is gone by the time a cell is
        // tapped.
        make_shop_cell(game, page.list, icon_of(game, tab, pack), offer_of(game, tab, pack).name,
                       [&game, &tab, index] { select_pack(game, tab, index); });
    }
    group.add_text(game._s(join("item_desc_", text_of(tab.sells))),
                   {.x = 22, .y = 255, .size = 11, .anchor = Anchor::left, .width = 188});
    page.buy =
        add_buy_button(game, group, buy_button_corner, [&game, &tab] { buy_selected_pack(game, tab); });
    // The area belongs to the panel and not to the page's group, which is hidden while another
    // page shows; there it could not be tapped to come back.
    game.group.shop_coin.add_area(tab.area).on_tap(link_to(game, tab.menu));
}

// This page has neither cells nor a buy button, so its list and its button stay empty and must not
// be used.
void add_gem_page(Game& game) {
    const auto page = add_page(game, Menu::shop_coin, "images/ui_png/market/btn_1.png");
    page.add_image(reward_icon({RewardType::ok}), {.x = 180, .y = 108, .width = 64});
    page.add_text(game._s("item_desc_gem"), {.x = 180, .y = 172, .size = 13, .width = 300});
}

}  // namespace

void create_currency_shop(Game& game) {
    game.group.shop_coin = create_panel(game);
    add_picture(game.group.shop_coin, "images/ui_png/market/bar.png", {15, 40});
    add_gem_page(game);
    for (const Tab& tab : tabs) add_tab(game, tab);
}

// For the gem page no tab matches, so there is no click sound and no selection. For the other two,
// selecting pack 0 also fills in the price, which the buy button lacks until then, and drops an
// earlier choice.
void open_currency_shop(Game& game, Menu menu) {
    hideModal(game, game.group.shop_character);
    for (const Menu each : all_ids<Menu>) game.currency_shop->pages[each].group.set_visible(each == menu);
    for (const Tab& tab : tabs) {
        if (tab.menu != menu) continue;
        play_sound(game, game.snd.click_2);
        select_pack(game, tab, 0);
    }
}

}  // namespace zephra
