/*
 * Works out level prices and carries out levelling, buying and equipping. Each paid action hands
 * spend two functions: one writes to the database within the transaction, the other updates the
 * game's memory and the screen after the commit. Levelling and buying a pet both run through
 * pay_for_pet, which equips the pet as well. Selecting a pet costs nothing, so it writes its
 * choice without spend.
 */
#include "game/progression/upgrades.hpp"

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "app/shop.hpp"
#include "app/storage/saving.hpp"
#include "app/storage/settings_file.hpp"
#include "game/lobby/shortage.hpp"
#include "game/progression/card_detail.hpp"
#include "game/progression/missions.hpp"
#include "game/progression/owned_pets.hpp"
#include "game/progression/pet_class.hpp"
#include "game/progression/pet_panels.hpp"
#include "game/progression/reveal.hpp"
#include "game/progression/spending.hpp"
#include "game/progression/upgrade_widgets.hpp"
#include "game/rules/companion.hpp"
#include "game/scene/toast.hpp"

namespace zephra {

namespace {

std::string_view stored_form(std::optional<Pet> id) {
    return id ? text_of(*id) : "";
}

void store_equipped(Game& game, std::optional<Pet> id) {
    update_user(game, "equip_pet = :pet", {{"pet", stored_form(id)}});
}

// Changes memory and screen only; store_equipped writes the choice to the database. `game.pet` has
// to be set before show_upgrades, which finds the equipped pet by it.
void change_pet_2(Game& game, std::optional<Pet> id) {
    game.pet = id;
    game.dataTable.equip_pet = stored_form(id);
    load_pet(game, id);
    show_upgrades(game);
    refresh_pet_panels(game);
}

// Pays for the pet as it will be, equips it and shows it in the detail popup.
void pay_for_pet(Game& game, const OwnedPet& pet, Price price, const engine::Callback& also_store,
                 const engine::Callback& celebrate) {
    // Comes ahead of the payment, so that a sheet which throws while being read ends the purchase
    // before the wallet is touched.
    read_pet_sheet(game, pet.item_id);
    const auto store = [&] {
        store_pet(game, pet);
        store_equipped(game, pet.item_id);
        if (also_store) also_store();
    };
    // Like `store`, this captures locals by reference, so it may run only while the call to spend
    // is still under way.
    const auto show = [&] {
        // Ahead of change_pet_2, whose load_pet and show_upgrades look the pet up among the owned
        // ones.
        keep_pet(game, pet);
        change_pet_2(game, pet.item_id);
        show_card_detail(game, pet.item_id);
        if (celebrate) celebrate();
        game.dataTable.pet_level = pet.level;
        saveData(game);
    };
    // With a short wallet neither `store` nor `show` has run by the time the shop is offered.
    if (!spend(game, {price, store, show})) {
        offer_currency_shop(game, price.currency, [&game] { close_pet_panels(game); });
    }
}

}  // namespace

std::optional<int> character_level_price(int level) {
    if (level >= top_character_level) return std::nullopt;
    // The list starts with the price of leaving level 1, so level 3 reads entry 2, and a level
    // below 1 must not come in.
    return shop.pricePlayerLevelups[level - 1];
}

// The price grows in step with the level: at 100 gold per level, going from 4 to 5 costs 400.
std::optional<int> pet_level_price(const OwnedPet& pet) {
    if (pet.level >= pet.max_level) return std::nullopt;
    return pet.level * class_terms[pet.pet_class].gold_per_level;
}

void level_up_character(Game& game) {
    gaEvent(game, "shop", "buy/levelup", "character");
    const auto price = character_level_price(game.state.level);
    if (!price) return;

    // The new level stays in this local until `show` runs, so a refused payment leaves
    // `game.state.level` as it was.
    const int level = game.state.level + 1;
    const auto store = [&] {
        update_user(game, "level = :level", {{"level", level}});
        // Ahead of the missions' toasts.
        game.db.after_commit([&game] { popup(game, game._s("purchase_complete")); });
        update_mission(game, Division::character_level, level, true);
    };
    const auto show = [&] {
        game.state.level = level;
        show_upgrades(game);
    };
    if (!spend(game, {{Currency::gold, *price}, store, show})) offer_currency_shop(game, Currency::gold);
}

void level_up(Game& game, Pet id) {
    gaEvent(game, "shop", "buy/levelup", text_of(id));
    auto pet = find_pet(game.arr.arr_pet, id);
    // A pet that is not owned and one at its top level both end up without a price, and then only
    // the analytics event has been sent.
    const auto price = pet ? pet_level_price(*pet) : std::nullopt;
    if (!price) return;

    const int level = ++pet->level;
    const auto store_record = [&] {
        // The record does not fall: bringing another pet to level 3 while the record is 7 stores 7
        // again.
        update_user(game, "high_pet_level = :level",
                    {{"level", std::max<double>(level, game.userInfo.high_pet_level)}});
        update_mission(game, Division::pet_level, level, true);
    };
    pay_for_pet(game, *pet, {Currency::gold, *price}, store_record, {});
}

void purchase_pet(Game& game, Pet id) {
    // Returns before any payment, so a repeated request for an owned pet is not charged.
    if (find_pet(game.arr.arr_pet, id)) return;

    const OwnedPet pet = newcomer(id);
    const auto celebrate = [&] {
        play_sound(game, game.snd.purchase);
        play_sound(game, game.snd.level_up);
        reveal_purchase(game, pet);
        popup(game, game._s("purchase_complete"));
    };
    pay_for_pet(game, pet, {Currency::gem, class_terms[pet.pet_class].gem_price}, {}, celebrate);
}

// An absent id takes the same path and leaves no pet equipped. The choice is written to the
// database before memory and screen follow.
void select_pet(Game& game, std::optional<Pet> id) {
    read_pet_sheet(game, id);
    store_equipped(game, id);
    play_sound(game, game.snd.purchase);
    change_pet_2(game, id);
    saveData(game);
}

}  // namespace zephra
