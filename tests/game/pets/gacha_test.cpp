/*
 * Plays the gacha panel through its own buttons and compares what the screen shows with the
 * wallet, the pets in memory and the stored rows. Most draws are made to order: `draw` looks for a
 * seed that brings the wanted prize and hands it to the game just before the button is released.
 * The prize is expected to be owned at once, while the show takes `show_time`, so a test waits
 * that long before it reads the result and closes it. Many tests end with `expect_free_touch`,
 * which proves that no overlay is left to swallow the taps.
 */
#include "game/progression/gacha.hpp"

#include <cmath>
#include <map>
#include <set>

#include "game/progression/pet_card_table.hpp"
#include "pets_test.hpp"

namespace zephra {
namespace {

constexpr auto show_time = 5200ms;
constexpr ById<Currency, const char*> buttons{{"btn_gold.png", "btn_gem.png"}};

class GachaPanel : public PetsTest {
protected:
    // Taps the draw button with the generator set to bring a prize that `wanted` accepts.
    template <class Prize>
    Prize draw(Currency currency, const std::function<bool(const Prize&)>& wanted) {
        // Tries the seeds from 0 upwards on a generator of its own until the roll suits `wanted`.
        // The currency must be able to bring the prize, or the search never ends: gems, for one,
        // bring no pet of class c.
        for (std::uint64_t seed = 0;; ++seed) {
            engine::Random trial(seed);
            // The pets owned now go into the roll, because a card for one of them carries its new
            // level or a refund.
            const GachaResult result = roll_gacha(trial, currency, game().arr.arr_pet);
            const Prize* prize = std::get_if<Prize>(&result);
            if (!prize || !wanted(*prize)) continue;
            const engine::Vec2 button = locate(buttons[currency]).box.center();
            press(button);
            step();
            // The press has had its step, and the seed goes in right before the release that sets
            // off the draw, so random numbers that the game has used until then don't shift the
            // result.
            game().random.seed(seed);
            release(button);
            step();
            return *prize;
        }
    }

    void draw(Currency currency, Pet id) {
        draw<CardPrize>(currency, [id](const CardPrize& card) { return card.pet.item_id == id; });
    }

    // Returns how many of the item the pack holds, which depends on the seed that was found.
    int draw(RunItem id) {
        return draw<ItemPrize>(Currency::gold, [id](const ItemPrize& pack) { return pack.item_id == id; })
            .amount;
    }

    void begin(std::string_view wallet) {
        set_player(wallet);
        to_lobby();
        open_gacha();
    }

    void tap_overlay() { tap(engine::Vec2{game().W / 2, 20}); }

    // The one glow on the screen: a tenth of its size, standing at the bottom of that capsule.
    void expect_glow_at_rest_under(const char* capsule) {
        const auto glows = find_all("gacha/glow.png");
        ASSERT_THAT(glows, SizeIs(1));
        const engine::Rect glow = glows.front().box;
        const engine::Rect stand = locate(capsule).box;
        EXPECT_NEAR(glow.width, 14, 1);
        EXPECT_NEAR(glow.center().x, stand.center().x, 1);
        EXPECT_NEAR(glow.bottom(), stand.bottom(), 5);
    }
};

TEST_F(GachaPanel, TheExactPriceBuysAPetThatIsOwnedBeforeTheShowEnds) {
    begin("gold = 5000, gem = 20");
    draw(Currency::gold, Pet::pig);
    EXPECT_THAT(game().arr.arr_pet, SizeIs(1));

    // Leaves without waiting for `show_time`, so the pig must be owned although nobody has watched
    // its show to the end.
    to_lobby();
    open_gacha();
    draw(Currency::gem, Pet::dasic);
    wait(show_time);
    EXPECT_TRUE(shows("Dasic") && shows("nm_dasic"));
    // The wallet held one gold draw at 5000 and one gem draw at 20, and both prices are used up
    // exactly.
    EXPECT_EQ(gold() + gems(), 0);
    EXPECT_EQ(stored_levels(Pet::pig), "1/8");
    EXPECT_EQ(stored_levels(Pet::dasic), "1/16");
    EXPECT_THAT(game().arr.arr_pet, SizeIs(2));
    // The three totals in one line: 2 draws, 5000 gold and 20 gems used.
    EXPECT_EQ(
        stored_text("SELECT accrue_gacha_use || ' ' || accrue_gold_use || ' ' || accrue_gem_use FROM user"),
        "2 5000 20");
    tap_overlay();
    wait(800ms);
    EXPECT_EQ(locate("capsule_rich.png").alpha, 1);
    expect_free_touch();
}

// Through the buttons, with the game's own generator: a draw that seeded it again from the clock would come
// out the same all through a second, and could tie the item to the class roll.
TEST_F(GachaPanel, ManyDrawsComeAtTheStatedOddsAndBringEveryRunItem) {
    constexpr int draws = 100;
    // Pays for exactly 100 draws in each currency. A draw that charged twice would leave the later
    // ones without money, and one that charged nothing would leave gems over at the end.
    begin(join("gold = ", draws * 5000, ", gem = ", draws * 20));
    ById<Currency, std::map<std::string, int>> outcomes;  // by the class on the card, or "item"
    std::set<RunItem> items;
    for (const Currency currency : all_ids<Currency>) {
        for (int draw = 0; draw < draws; ++draw) {
            // A copy from before the draw, since the dialog is not asked which item it brought:
            // the one whose count has grown since is the one drawn.
            const ById<RunItem, int> owned = game().dataTable.item_num;
            choose(buttons[currency]);
            wait(show_time);
            // A run item comes in a dialog with a button to confirm, a pet on a card that a tap on
            // the overlay closes. The two have to be left in different ways before the next draw
            // can start.
            if (shows("btn_check.png")) {
                for (const RunItem id : all_ids<RunItem>) {
                    if (game().dataTable.item_num[id] > owned[id]) items.insert(id);
                }
                ++outcomes[currency]["item"];
                choose("btn_check.png");
            } else {
                for (const char* rank : {"s", "a", "b", "c"}) {
                    if (shows(join("ninmon/lank_", rank, ".png"))) ++outcomes[currency][rank];
                }
                tap_overlay();
            }
            wait(800ms);
        }
    }
    // Four standard deviations either way.
    const auto about = [](double percent) {
        // The deviation of a share in percent. For 30 percent and 100 draws it is sqrt(30 * 70 /
        // 100) = 4.58, four of which make 18.3, so between 12 and 48 draws are accepted.
        const double spread = 4 * std::sqrt(percent * (100 - percent) / draws);
        return testing::AllOf(testing::Ge((percent - spread) * draws / 100),
                              testing::Le((percent + spread) * draws / 100));
    };
    using testing::Pair;
    using testing::UnorderedElementsAre;
    EXPECT_THAT(outcomes[Currency::gold],
                UnorderedElementsAre(Pair("a", about(3)), Pair("b", about(30)), Pair("c", about(30)),
                                     Pair("item", about(37))));
    EXPECT_THAT(outcomes[Currency::gem],
                UnorderedElementsAre(Pair("s", about(20)), Pair("a", about(40)), Pair("b", about(40))));
    EXPECT_THAT(items, SizeIs(id_count<RunItem>));
    EXPECT_EQ(gems(), 0);
    expect_free_touch();
}

TEST_F(GachaPanel, TheGlowRestsSmallUnderTheCapsuleOfTheLastDraw) {
    begin("gem = 20");
    // Before any draw the glow stands under the normal capsule. The gem draw below has to move it
    // to the rich one and bring it back from 140 wide to 14.
    expect_glow_at_rest_under("capsule_normal.png");

    draw(Currency::gem, Pet::boson);
    wait(100ms);
    EXPECT_NEAR(locate("gacha/glow.png").box.width, 140, 1) << "it lights up for the draw";
    wait(show_time);
    tap_overlay();
    wait(800ms);
    expect_glow_at_rest_under("capsule_rich.png");
}

TEST_F(GachaPanel, OneLessChangesNothingAndLeadsToTheShop) {
    for (const auto& [currency, menu] :
         {std::pair{Currency::gold, Menu::shop_gold}, {Currency::gem, Menu::shop_coin}}) {
        // One less than either price, set anew for each currency. The first dialog is cancelled
        // and the second confirmed, and only the second may lead to the shop.
        begin("gold = 4999, gem = 19");
        choose(buttons[currency]);
        choose("btn_cancel.png");
        choose(buttons[currency]);
        choose("btn_check.png");
        EXPECT_EQ(game().selected_menu, menu);
        EXPECT_EQ(gold() + gems(), 4999 + 19);
        EXPECT_EQ(stored("SELECT count(*) FROM item"), 0);
        expect_free_touch();
    }
}

TEST_F(GachaPanel, AFailedWriteChargesNothingAndGivesNothing) {
    begin("gem = 20");
    // Only the mission table is broken, not the one for items or the one for the wallet. That the
    // pet and the price are both undone shows that a draw is saved as a whole or not at all.
    break_table("mission");
    choose("btn_gem.png");
    EXPECT_THAT(take_errors(), SizeIs(1));
    EXPECT_EQ(gems(), 20);
    EXPECT_EQ(stored("SELECT count(*) FROM item"), 0);
    EXPECT_THAT(game().arr.arr_pet, SizeIs(0));
    expect_free_touch();
}

// The prize is stored before the show begins; a show stopped half way would hold the lobby under its overlay.
TEST_F(GachaPanel, AShowThatCannotReadAPictureNamesItAndGoesOnWithoutIt) {
    const std::pair<const char*, const char*> faults[] = {
        {"data/sheets/eff_ninmon.json", "{"},
        {"data/sheets/nm_octo.json", "{"},
        {"images/gacha/radiance.png", "not a picture"},
    };
    // Octo starts at level 2 of 7, so that the draw in each round gives the same line, 2 to 3 with
    // a new top level of 8.
    give(Pet::octo, 2, 7);
    for (const auto& [path, content] : faults) {
        break_resource(path, content);
        begin("gold = 5000");
        draw(Currency::gold, Pet::octo);
        wait(show_time);
        // Exactly one error, and it names the broken picture. The result still has to be shown and
        // the price to be charged once.
        EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr(path))) << path;
        EXPECT_TRUE(shows("Level 2 to 3! Its top level is now 8.")) << path;
        EXPECT_EQ(gold(), 0);
        EXPECT_EQ(stored_levels(Pet::octo), "3/8");
        tap_overlay();
        expect_free_touch();
        // Takes back the growth from this round, or the next one would start at 3 of 8 and show
        // another line.
        sql("UPDATE item SET level = 2, max_level = 7 WHERE item_id = 'octo'");
    }
}

TEST_F(GachaPanel, EveryRunItemIsAddedToThoseOwned) {
    for (const RunItem id : all_ids<RunItem>) give(id, 5);
    // One draw at 5000 for each of the six run items, which leaves 0 at the end.
    begin("gold = 30000");
    for (const RunItem id : all_ids<RunItem>) {
        // A pack of 4 makes 5 + 4 = 9. That total has to agree in three places: the text on the
        // screen, the item's row and the stored setting.
        const int total = 5 + draw(id);
        wait(show_time);
        EXPECT_TRUE(shows(join(game()._s(join("item_", text_of(id))), " x ", total)));
        EXPECT_EQ(stored(join("SELECT num FROM item WHERE item_id = '", text_of(id), "'")), total);
        EXPECT_EQ(stored_setting(join("item_num_", text_of(id))), join(total));
        choose("btn_check.png");
    }
    EXPECT_EQ(gold(), 0);
    expect_free_touch();
}

TEST_F(GachaPanel, TheEquippedPetDrawnAgainGrowsAndThenPaysGold) {
    equip(Pet::octo, 2, 7);
    begin("gold = 15000");
    // Three draws for 15000 gold: 2/7 becomes 3/8, then 4/8 with the top level no longer moving,
    // and the third changes no level and pays 1000, which is all the gold left at the end.
    for (const char* line : {"Level 2 to 3! Its top level is now 8.", "Level 3 to 4!",
                             "Draws can't raise it further. Here's 1000 gold!"}) {
        draw(Currency::gold, Pet::octo);
        wait(show_time);
        EXPECT_TRUE(shows(line)) << line;
        tap_overlay();
        wait(300ms);
    }
    EXPECT_EQ(stored_levels(Pet::octo), "4/8");
    // The pet is equipped, so the level that the game plays with has to follow the stored one.
    EXPECT_EQ(game().state.pet_level, 4);
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(stored("SELECT high_pet_level FROM user"), 0);
}

TEST_F(GachaPanel, NoTapDisturbsTheShow) {
    begin("gem = 100");
    // The places are looked up before the draw, while the buttons can still be found. The taps
    // then go round all four of them.
    const engine::Vec2 targets[] = {locate("btn_gem.png").box.center(),
                                    locate("btn_exit.png").box.center(),
                                    locate("btn/collection.png").box.center(),
                                    {game().W - 30, 300}};
    draw(Currency::gem, Pet::poong);
    // The limit of 500 taps ends the loop should the pet never appear.
    for (int taps = 0; taps < 500 && !shows("nm_poong"); ++taps) tap(targets[taps % 4]);
    // 100 less one price of 20. A tap that got through to the gem button would have paid for a
    // second draw.
    EXPECT_EQ(gems(), 80);
    EXPECT_EQ(game().selected_menu, Menu::gacha);
    tap_overlay();
    expect_free_touch();
}

TEST_F(GachaPanel, TheCardsPopupEndsTheResultByItsExitOrByWayOfTheShop) {
    // Gems for two draws, one for each way out, and no gold, so that raising the level ends in the
    // offer to go to the gold shop.
    begin("gold = 0, gem = 40");
    draw(Currency::gem, Pet::wopa);
    wait(show_time);
    choose("btn/view.png");
    choose("btn_exit.png");
    EXPECT_FALSE(shows("nm_wopa"));

    draw(Currency::gem, Pet::wopa);
    wait(show_time);
    choose("btn/view.png");
    choose("btn/level_up.png");
    choose("btn_check.png");
    EXPECT_EQ(game().selected_menu, Menu::shop_gold);
    expect_free_touch();
}

TEST_F(GachaPanel, TheResultCanBeLeftWhenTheBackKeyHasReplacedTheItemDialog) {
    // Has to be set before `begin`, which starts the game with these options.
    setup.options.platform = "Android";
    begin("gold = 5000");
    draw(RunItem::relay);
    wait(show_time);
    // Back puts another dialog in the place of the item's. Once that one is cancelled, a tap on
    // the overlay must still be able to close the result.
    press_back();
    wait(350ms);
    choose("btn_cancel.png");
    tap_overlay();
    expect_free_touch();
}

TEST_F(GachaPanel, EveryPetIsPresentedAndNothingIsLeftBehind) {
    begin("gold = 200000, gem = 1000");
    std::set<std::size_t> node_counts;
    for (const Pet id : all_ids<Pet>) {
        // Pets of class c come only for gold, and a search for one among the gem draws would not
        // end.
        draw(class_of(id) == PetClass::c ? Currency::gold : Currency::gem, id);
        wait(show_time);
        const engine::Sprite preview{*locate(join("nm_", text_of(id))).node.data()};
        // This pet plays "action" in between, so the test waits until that has begun and gives it
        // 1100 ms to fall back to "idle".
        if (id == Pet::dog_bird) {
            EXPECT_TRUE(wait_until([&] { return preview.sequence() == "action"; }, 3s));
            wait(1100ms);
        }
        EXPECT_EQ(preview.sequence(), "idle");
        tap_overlay();
        wait(800ms);
        // Counted after each show is closed. A single value in the set means that no pet's show
        // has left a node on the display or taken one away.
        node_counts.insert(engine().display.node_count());
    }
    EXPECT_THAT(node_counts, SizeIs(1));
}

}  // namespace
}  // namespace zephra
