/*
 * Plays through the lobby's shops by taps: run items, the gem page, skills, and the character
 * strip. Tests prepare the player's row, items or settings before to_lobby(), then compare what
 * the screen shows with what the database and settings hold. The choice of the recommended skill
 * is a plain function and is tested without a game.
 */
#include "game/lobby/skills.hpp"
#include "lobby_test.hpp"
#include "support/test_maps.hpp"

namespace zephra {
namespace {

using Shops = LobbyTest;

TEST_F(Shops, OnlyAnOwnedItemCanBeTickedAndOnlyTheFirstComesTicked) {
    set_player("gold = 5000");
    to_lobby();
    choose("ready_start.png");
    const auto expect_tick = [&](bool ticked) {
        step();
        EXPECT_EQ(shows("kit/tick.png"), ticked);
        EXPECT_EQ(stored_setting("item_flag_bunsin"), ticked ? "true" : "false");
    };
    const auto cell = locate("Decoy").box.center();
    tap(cell);
    tap(cell);
    expect_tick(false);
    choose("market/btn.png");
    expect_tick(true);
    tap(cell);
    // The second Decoy is bought while the first is unticked, and must leave that choice alone;
    // only a purchase that starts from none ticks the item.
    choose("market/btn.png");
    expect_tick(false);
    EXPECT_TRUE(shows("2"));
    tap(cell);
    expect_tick(true);
}

TEST_F(Shops, AnItemWonElsewhereShowsTheTickThatTheRunWillGoBy) {
    give(RunItem::relay, 3);
    set_setting("item_flag_relay", "false");
    to_lobby();
    choose("ready_start.png");
    EXPECT_TRUE(shows("3"));
    EXPECT_FALSE(shows("kit/tick.png"));
}

TEST_F(Shops, TheGemPageSellsNothingAndLeadsToBothTabs) {
    to_lobby();
    choose("ready_start.png");
    // Offsets from the middle of the tab image: its left half leads to gold, its right half to
    // stars.
    const struct {
        double x;
        const char* first_pack;
    } tabs[] = {{-45, "5000 Gold"}, {45, "5 Stars"}};
    for (const auto& tab : tabs) {
        tap_counter(game().elements.txt_gem);
        EXPECT_FALSE(shows("market/btn.png"));
        EXPECT_FALSE(shows("ready_won1.png"));
        take_events();
        tap(locate("market/btn_1.png").box.center() + engine::Vec2{tab.x, 0});
        EXPECT_THAT(take_events(harness::Event::Kind::sound),
                    testing::ElementsAre("sounds/click.mp3", "sounds/click.mp3", "sounds/click_all.mp3"));
        EXPECT_TRUE(shows(tab.first_pack));
        EXPECT_TRUE(shows("market/btn.png"));
    }
}

TEST_F(Shops, ASkillRisesInPriceUpToItsTopLevel) {
    set_player("gold = 9000, skill_magnet_range = 5");
    to_lobby();
    choose("menu/shop.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"HP : 60", "HP : 62", "2000"}));

    choose("Magnet Range");
    EXPECT_TRUE(shows("mag_guide.png"));
    choose("market/btn.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Lv 6", "4m", "4.2m", "2500"}));
    choose("market/btn.png");
    EXPECT_TRUE(shows("Max"));
    EXPECT_FALSE(shows("market/btn.png"));
    EXPECT_FALSE(shows("label_next.png"));
    // From level 5 to 6 costs 2200 and from 6 to 7 costs 2500, so 4300 of the 9000 remain.
    EXPECT_EQ(stored("SELECT gold FROM user"), 9000 - 2200 - 2500);
    EXPECT_EQ(game().elements.sprite_anti.width(), 280);

    choose("btn_exit.png");
    choose("ready_start.png");
    // The magnet preview belongs to the skill shop and must not follow into the item shop.
    EXPECT_FALSE(shows("mag_guide.png"));
    EXPECT_FALSE(game().state.item_magnet);
}

TEST(Recommendation, IsTheCheapestSkillThatCanRise) {
    auto levels = ById<Skill, int>::filled(1);
    EXPECT_EQ(cheapest_skill(levels), Skill::bonus_gold);
    levels[Skill::bonus_gold] = 2;
    EXPECT_EQ(cheapest_skill(levels), Skill::bonus_score);
    levels = ById<Skill, int>::filled(7);
    EXPECT_EQ(cheapest_skill(levels), std::nullopt);
    // With the rest at 7, the top level, the one skill below it is the answer whatever it costs.
    levels[Skill::max_time] = 6;
    EXPECT_EQ(cheapest_skill(levels), Skill::max_time);
}

TEST_F(Shops, TheResultScreenSellsTheRecommendedSkillAndThenLeadsToTheGoldShop) {
    support::TestMaps maps(setup);
    // The first skill costs 1000 and leaves 1299, one short of the 1300 asked for the next. The
    // second purchase therefore fails and its notice leads to the gold shop.
    set_player("gold = 2299");
    sql("DELETE FROM mission");  // whose rewards would interrupt
    to_lobby();
    start_run();
    game().state.game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return shows("Gold Bonus"); }));
    wait(8s);

    choose("market/btn.png");
    EXPECT_EQ(stored("SELECT skill_bonus_gold FROM user"), 2);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"1299", "1300"}));
    wait(3s);
    choose("market/btn.png");
    choose("btn_check.png");
    wait(2s);
    EXPECT_EQ(stored("SELECT gold FROM user"), 1299);
    EXPECT_TRUE(shows("5000 Gold"));
    choose("btn_exit.png");
    start_run();
}

TEST_F(Shops, TheStripOpensOnTheEquippedCharacterAndAnotherCanBeChosen) {
    equip(Character::master);
    give(Character::vivo);
    to_lobby();
    open_characters();
    EXPECT_FALSE(shows("Dure"));
    EXPECT_NEAR(locate("use_now.png").box.center().x, locate("Master Dazi").box.center().x, 1);

    tap_card_button("Vivo");
    EXPECT_NEAR(locate("use_now.png").box.center().x, locate("Vivo").box.center().x, 1);
    EXPECT_EQ(stored_setting("equip_character"), "vivo");
    wait(2s);
    EXPECT_EQ(game().view_character, Character::vivo);
}

TEST_F(Shops, AnUnlockedCharacterWithoutAGoldPriceIsFree) {
    // Enough gems to show that none are taken: the unlocked character is priced in gold, here 0.
    set_player("gem = 60");
    sql("INSERT INTO item (item_id, division) VALUES ('dure_lock', 'character')");
    to_lobby();
    open_characters();
    tap_card_button("Dure");
    EXPECT_TRUE(shows("Buy Dure for 0 gold?"));
    choose("btn_check.png");
    EXPECT_EQ(stored_setting("equip_character"), "dure");
    EXPECT_EQ(stored_text("SELECT gold || ' ' || gem || ' ' || accrue_gold_use FROM user"), "1000 60 0");
}

TEST_F(Shops, ACharactersPopupShutsOffTheStripUntilItIsClosed) {
    to_lobby();
    open_characters();
    // Taken before the popup opens, since the popup has an exit button of the same name. The tap
    // there has to do nothing while the popup is up.
    const auto strip_exit = locate("btn_exit.png").box.center();
    choose("Dure");
    EXPECT_TRUE(shows("Ability : Triple jump"));
    tap(strip_exit);
    choose("btn_exit.png");
    EXPECT_FALSE(shows("Ability : Triple jump"));
    EXPECT_TRUE(shows("Dure"));
    choose("btn_exit.png");
    expect_free_lobby();
}

}  // namespace
}  // namespace zephra
