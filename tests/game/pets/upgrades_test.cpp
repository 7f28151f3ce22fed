/*
 * Buys and levels up pets and the character, mostly through the buttons a player taps, then
 * compares the purse, the database and the running game. Pets are stored first with give or equip;
 * begin then writes the player's row and opens the lobby, so the game starts from these values.
 * Prices are tested from both sides: the exact amount leaves nothing, and one less leaves all as
 * it was. Some tests call the purchase functions directly, to show that they refuse by themselves
 * where no button leads to them.
 */
#include "game/progression/upgrades.hpp"

#include "pets_test.hpp"

namespace zephra {
namespace {

class Upgrades : public PetsTest {
protected:
    // May be called again within a test to start over with another purse; the pets stored so far
    // stay.
    void begin(std::string_view player) {
        set_player(player);
        to_lobby();
    }

    // The character's button comes before the pet's.
    void tap_level_up(int which) {
        tap(find_all("btn/level_up.png").at(which).box.center());
        wait(350ms);
    }

    // A run that ends at once, and so earns nothing.
    void to_result() {
        start_run();
        game().state.game_time = 0;
        ASSERT_TRUE(wait_until([&] { return shows("btn_main_result.png"); }));
        wait(1s);
    }
};

// The price grows with the level: 1000 at level 1, 1500 at level 2, and 15000 at level 29, which
// takes 50000 down to 35000.
TEST_F(Upgrades, TheCharacterRisesForTheExactPriceAndStopsAtTheTop) {
    begin("gold = 1000");
    choose("menu/profile.png");
    tap_level_up(0);
    EXPECT_TRUE(shows("1500"));
    EXPECT_TRUE(shows(game()._s("purchase_complete"))) << "before the mission's toast";
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(stored_text("SELECT status FROM mission WHERE division = 'character_level'"), "complete");
    to_lobby();
    EXPECT_EQ(game().state.level, 2);

    begin("gold = 50000, level = 29");
    choose("menu/profile.png");
    tap_level_up(0);
    EXPECT_TRUE(shows("level_max.png"));
    // The 35000 left would pay for the last rise twice over, so it is the top level that refuses
    // this call, not the purse.
    level_up_character(game());
    EXPECT_EQ(gold(), 35000);
    EXPECT_EQ(stored("SELECT level FROM user"), 30);
}

TEST_F(Upgrades, APetRisesForTheExactPriceIsEquippedAndItsCardFollows) {
    give(Pet::octo, 3, 4);
    begin("gold = 1200, high_pet_level = 2");
    open_pet_select();
    choose("Octo");
    // Takes Octo from 3 to its top of 4 for 1200 gold, and with it the record in high_pet_level
    // from 2 to 4.
    choose("btn/level_up.png");
    EXPECT_TRUE(shows("level_max.png") && shows("nm_octo"));
    choose("btn_exit.png");
    EXPECT_TRUE(shows("7.2% gold") && shows("use_now.png"));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(stored("SELECT high_pet_level FROM user"), 4);

    begin("gold = 9000, gem = 99");
    EXPECT_EQ(game().pet, Pet::octo);
    // All three calls must be refused: Octo is at 4 of 4, the pig is not owned, and Octo is owned
    // already. The sum of 9000 and 99 would show a charge in either currency.
    level_up(game(), Pet::octo);
    level_up(game(), Pet::pig);
    purchase_pet(game(), Pet::octo);
    EXPECT_EQ(gold() + gems(), 9099);
    EXPECT_EQ(stored_levels(Pet::octo), "4/4");
}

TEST_F(Upgrades, TheBirdiePupGrowsWithItsLevelAndAHigherRecordStays) {
    equip(Pet::dog_bird, 1, 8);
    begin("gold = 600, high_pet_level = 7");
    choose("menu/profile.png");
    tap_level_up(1);
    // Level 2 gives (120 + 18) / 200 = 0.69, and the pet on the screen has this size without a new
    // start of the lobby.
    EXPECT_DOUBLE_EQ(game().elements.pet.y_scale(), (120 + 2 * 9) / 200.0);
    EXPECT_EQ(stored("SELECT high_pet_level FROM user"), 7);
    choose("btn_exit.png");
    expect_free_touch();
}

TEST_F(Upgrades, APetIsBoughtForTheExactPriceAndItsRevealLeftEitherWay) {
    for (const bool by_its_card : {false, true}) {
        // The first pass leaves Nin-V owned, and the card of an owned pet has no button to pay
        // with.
        sql("DELETE FROM item");
        begin("gem = 99, equip_pet = ''");
        open_collection();
        choose("Nin-V");
        choose("pay_btn.png");
        wait(4s);
        if (by_its_card) {
            choose("btn/view.png");
        } else {
            choose("Tap the screen");
        }
        EXPECT_TRUE(shows("btn/level_up.png"));
        choose("btn_exit.png");
        EXPECT_TRUE(shows("dogam_on.png"));
        choose("btn_exit.png");
        expect_free_touch();

        // The lobby is opened anew before the checks, so they see what was saved and loaded again.
        to_lobby();
        EXPECT_EQ(gems(), 0);
        EXPECT_EQ(stored_levels(Pet::nin_v), "1/16");
        EXPECT_EQ(game().pet, Pet::nin_v);
    }
}

// An owned pet's card offers no purchase, but nothing may charge for one twice.
TEST_F(Upgrades, AnOwnedPetIsNeitherChargedForNorBoughtAgain) {
    give(Pet::nin_v, 3, 16);
    begin("gem = 99");
    // 99 gems are the full price of Nin-V, so a short purse cannot be the reason for the refusal.
    purchase_pet(game(), Pet::nin_v);
    wait(1s);
    EXPECT_EQ(gems(), 99);
    EXPECT_EQ(stored("SELECT count(*) FROM item WHERE item_id = 'nin_v'"), 1);
    EXPECT_EQ(stored_levels(Pet::nin_v), "3/16");
    expect_free_touch();
}

TEST_F(Upgrades, OneLessChangesNothingAndLeadsPastEveryPopupToTheShop) {
    give(Pet::dasic, 3, 16);
    // Dasic costs 3000 at level 3 and Poong costs 49 gems, so each purchase is short by one.
    for (const auto& [name, button, menu] : {std::tuple{"Dasic", "btn/level_up.png", Menu::shop_gold},
                                             {"Poong", "pay_btn.png", Menu::shop_coin}}) {
        begin("gold = 2999, gem = 48");
        open_pet_select();
        choose("btn/collection.png");
        choose(name);
        choose(button);
        // Cancelling only closes the popup. The card behind it stays, so the same button can be
        // tapped again, this time to go on to the shop.
        choose("btn_cancel.png");
        choose(button);
        choose("btn_check.png");
        EXPECT_EQ(game().selected_menu, menu);
        EXPECT_EQ(gold() + gems(), 2999 + 48);
        // Still 3 means both that Dasic was not raised and that no row was added for Poong.
        EXPECT_EQ(stored("SELECT sum(level) FROM item"), 3);
        expect_free_touch();
    }
}

TEST_F(Upgrades, AFailedWriteLeavesPetsAndWalletAsTheyWere) {
    give(Pet::dasic, 1, 16);
    begin("gold = 1000, gem = 49");
    open_collection();
    // Only the mission table fails. The purse and the pets could be written on their own, so they
    // stay unchanged only if the purchase is stored as a whole or not at all.
    break_table("mission");
    for (const auto& [name, button] : {std::pair{"Dasic", "btn/level_up.png"}, {"Poong", "pay_btn.png"}}) {
        choose(name);
        choose(button);
        EXPECT_THAT(take_errors(), SizeIs(1));
        EXPECT_EQ(gold() + gems(), 1049);
        EXPECT_EQ(stored("SELECT sum(level) FROM item"), 1);
        // The pets in memory must not run ahead of the database either.
        ASSERT_THAT(game().arr.arr_pet, SizeIs(1));
        EXPECT_EQ(game().arr.arr_pet[0].level, 1);
        EXPECT_EQ(game().pet, std::nullopt);
        choose("btn_exit.png");
    }
    choose("btn_exit.png");
    expect_free_touch();
}

// Stored as equipped, a pet that cannot be shown would end every start after; in the lobby it leaves no pet,
// and the way back from the next run would break off.
TEST_F(Upgrades, APetWhoseSheetCannotBeReadIsNeitherEquippedNorSold) {
    // One broken sheet, the taps that make the game need it, and the screen they start from: the
    // collection or the pet selection.
    struct Attempt {
        const char* sheet;
        std::vector<const char*> taps;
        bool from_the_book;
    };
    const Attempt attempts[] = {
        {"data/sheets/nm_dasic.json", {"btn/select.png"}, false},
        {"data/sheets/nm_dasic.json", {"Dasic", "btn/level_up.png"}, true},
        {"data/sheets/nm_poong.json", {"Poong", "pay_btn.png"}, true},
    };
    give(Pet::dasic, 1, 16);
    equip(Pet::octo);
    for (const Attempt& attempt : attempts) {
        break_resource(attempt.sheet, "{");
        begin("gold = 1000, gem = 49");
        attempt.from_the_book ? open_collection() : open_pet_select();
        for (const char* what : attempt.taps) choose(what);
        EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr(attempt.sheet)));
        EXPECT_EQ(gold() + gems(), 1049);
        // Dasic and Octo are at level 1 each; a rise or a sale would make it more than 2.
        EXPECT_EQ(stored("SELECT sum(level) FROM item"), 2);
        EXPECT_EQ(stored_text("SELECT equip_pet FROM user"), "octo");
        EXPECT_EQ(game().state.selected_pet, Pet::octo);
        EXPECT_THAT(game().arr.arr_pet, SizeIs(2));
    }
    to_lobby();  // the saves still start a game
    start_run();
}

TEST_F(Upgrades, TheResultScreenLevelsBothAndLeadsToTheShopWhenGoldIsOneShort) {
    // The first two rises cost 1000 each. What is left is then one short of the character's next
    // price, 1500, or of the pet's, 2000.
    for (const int left : {1499, 1999}) {
        equip(Pet::dragon_red, 1, 16);
        begin(join("level = 1, gold = ", 1000 + 1000 + left));
        to_result();
        tap_level_up(0);
        tap_level_up(1);
        EXPECT_EQ(stored("SELECT level FROM user"), 2);
        EXPECT_EQ(stored_levels(Pet::dragon_red), "2/16");
        if (left == 1499) {
            // The pet's popup is still open and has to go before the character's button can be
            // tapped.
            choose("btn_exit.png");
            tap_level_up(0);
        } else {
            choose("btn/level_up.png");  // the popup's
        }
        choose("btn_check.png");
        wait(1s);
        EXPECT_EQ(game().selected_menu, Menu::shop_gold);
        EXPECT_EQ(gold(), left);
        expect_free_touch();
    }
}

}  // namespace
}  // namespace zephra
