/*
 * Follows finished runs from the scoring sums to the result screen, the save and the ways out of
 * it. The tests set up coins, pets, characters or run counters, end the run, let await_result
 * answer the mission dialogs, and then compare the texts on screen with the stored rows. Others
 * break a table at a chosen moment to see which part of the crediting is kept. The new player's
 * save holds 1000 gold and 10 gems, which the expected sums build on.
 */
#include "flow_test.hpp"
#include "game/run/game_over.hpp"
#include "game/run/scoring.hpp"

namespace zephra {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::SizeIs;

// In the second case 99 * 1.044 = 103.356 gives 103, and 1% of 103 + 96 = 199 is 1.99, which gives
// 1, so the total is 103 + 96 + 1 = 200. Rounding to the nearest would make the bonus 2.
TEST(Scoring, RoundsTheScoreAndTheLevelBonusDown) {
    const auto lines = [](RunResult result) {
        return std::tuple(result.score, result.level_bonus, result.total);
    };
    EXPECT_EQ(lines(score_run(1000, 1, 500, 12)), std::tuple(1000, 180, 1680));
    EXPECT_EQ(lines(score_run(99, 1.044, 96, 1)), std::tuple(103, 1, 200));
}

class Result : public FlowTest {
protected:
    // Fifteen gold and five silver coins, too far apart to form clusters, within the first seven seconds.
    void lay_coins() {
        TestMap map = TestMap::flat();
        // The columns run from 20 to 96 in steps of 4: gold up to 76, silver from 80.
        for (int i = 0; i < 20; ++i) map.put(20 + 4 * i, i < 15 ? ObjectType::coin : ObjectType::silver, 4);
        maps.set_world(1, map);
    }
    void await_dialog(std::string_view key) {
        ASSERT_TRUE(wait_until([&] { return shows(game()._s(key)); }, 8s)) << key;
        // Gives the dialog time to settle before the caller taps it.
        wait(350ms);
    }
};

TEST_F(Result, AWholeRunReachesTheScreenAndTheSaves) {
    lay_coins();
    equip(Character::davo_riz);
    set_player("level = 12");
    begin_run();
    ASSERT_TRUE(wait_until([&] { return game().state.game_over; }, 60s));
    // 62.2 s of run time last 445 ticks, and the time-out six more, at 9.6 m a second.
    const int metres = 432;
    const int score = game().run_score;
    // The 12 is the player's level, used as a percentage of score and metres together. The integer
    // division rounds down as score_run does.
    const int bonus = (score + metres) * 12 / 100;
    const int total = score + metres + bonus;
    EXPECT_GT(score, 0);
    await_result();

    EXPECT_THAT(texts(),
                IsSupersetOf<std::string>({"15", "+50%", join(score), "432m", "+12%", join(bonus), "1022"}));
    // A new record shows the same number twice, as the total and as the best.
    EXPECT_THAT(texts(), Contains(join(total)).Times(2));
    EXPECT_TRUE(shows("images/highscore.png"));
    EXPECT_FALSE(shows("text_gameover.png"));
    // The character's +50% turns 15 gold into 22.5. The save keeps the half, while the screen
    // shows 1022, and accrue_gold further down counts the 15 without the bonus.
    EXPECT_EQ(stored("SELECT gold FROM user"), 1022.5);
    EXPECT_EQ(stored("SELECT highscore FROM user"), total);
    EXPECT_EQ(stored("SELECT accrue_score FROM user"), total);
    EXPECT_EQ(stored("SELECT accrue_distance FROM user"), metres);
    EXPECT_EQ(stored("SELECT accrue_gold FROM user"), 15);
    EXPECT_EQ(stored("SELECT stage_num FROM user"), 1);
    EXPECT_NEAR(stored("SELECT accrue_playtime FROM user"), 63.1, 0.2);

    tap("btn_main_result.png");
    expect_lobby();
}

TEST_F(Result, EquallingTheBestIsNoRecord) {
    // Two runs with the same inputs end with the same total. The first beats an empty record; the
    // second only equals it and must not be announced, although total and best still show the same
    // number.
    for (const bool is_record : {true, false}) {
        begin_run();
        wait(2s);
        finish_run();
        EXPECT_EQ(shows("images/highscore.png"), is_record);
        EXPECT_THAT(texts(), Contains(stored_text("SELECT highscore FROM user")).Times(2));
    }
}

TEST_F(Result, PetBonusesAreShownAndCounted) {
    lay_coins();
    equip(Pet::snail, 5, 5);
    begin_run();
    wait(7s);
    finish_run();
    EXPECT_TRUE(shows("snail_thumb.png"));
    // The 6% is applied to the whole score and rounded down, as in 250 * 106 / 100 = 265.
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({"+6%", join(game().run_score * 106 / 100)}));

    equip(Pet::toad);
    equip(Character::davo_riz);
    begin_run();
    // This run ends at once, so the badges have to appear even when there is next to nothing to
    // add to.
    finish_run();
    EXPECT_TRUE(shows("toad_thumb.png") && shows("+4.3%") && shows("+50%"));
}

TEST_F(Result, MissionDialogsComeInOrderAndSurviveOtherDialogs) {
    setup.options.platform = "Android";
    begin_run();
    // distance_raw counts 25 to the metre, so this is exactly the 300 m of the mission.
    game().distance_raw = 300 * 25;
    game().run_gold = 50;
    run_out_of_time();

    await_dialog("distance_name_300");
    // Back puts another dialog over the mission's. After it is cancelled, the tap on the main
    // button must not leave the result while missions are still waiting.
    press_back();
    wait(2s);
    EXPECT_TRUE(shows(game()._s("game_over")));
    choose("btn_cancel.png");
    tap("btn_main_result.png");
    await_dialog("distance_name_300");
    tap("receive_reward_mission.png");
    await_dialog("gold_name_50");
    await_result();
    // Only the distance reward was claimed, 3 gems on top of 10. await_result closes the gold
    // dialog with OK, which leaves that mission complete but unclaimed.
    EXPECT_EQ(stored("SELECT gem FROM user"), 13);
    EXPECT_EQ(stored_text("SELECT status FROM mission WHERE division = 'gold'"), "complete");
}

TEST_F(Result, ACreditThatFailsHalfwayStoresNothingAndLetsThePlayerGoOn) {
    begin_run();
    game().run_gold = 50;
    // Broken before the run ends, so that the crediting itself fails on its way.
    break_table("mission");
    finish_run();
    EXPECT_THAT(take_errors(), SizeIs(1));
    // The sum is the starting gold alone: score, distance and gold must be stored together with
    // the missions or not at all.
    EXPECT_EQ(stored("SELECT highscore + accrue_distance + gold FROM user"), 1000);
    EXPECT_FALSE(shows("images/highscore.png"));
    tap("btn_main_result.png");
    expect_lobby();
    EXPECT_TRUE(shows("1000"));
}

TEST_F(Result, AClaimThatFailsDoesNotEndTheDialogs) {
    begin_run();
    game().run_gold = 50;
    run_out_of_time();
    await_dialog("gold_name_50");
    // Broken only once the dialog is up. The run is already credited by then, and just the claim
    // fails.
    break_table("mission");
    tap("receive_reward_mission.png");
    EXPECT_THAT(take_errors(), SizeIs(1));
    await_result();
    EXPECT_EQ(stored("SELECT gem FROM user"), 10);
}

TEST_F(Result, RestartRunsAgainFromNothingAtEveryWidth) {
    lay_coins();
    for (const int width : {480, 711}) {
        setup.options.screen = {width, 320};
        begin_run();
        wait(3s);
        finish_run();
        EXPECT_GE(locate("game_result.png").box.left(), 0);
        EXPECT_EQ(locate("game_result2.png").box.width, 186);
        const int stars = game().remain_star;
        tap("restart.png");
        await_play();
        EXPECT_EQ(game().remain_star, stars - 1);
        // None of the three goes below zero, so a sum of 0 means that all are 0.
        EXPECT_EQ(game().run_gold + game().run_score + game().distance_meter, 0);
        EXPECT_FALSE(shows("game_result.png") || shows("game_result2.png"));
        expect_runner_on_the_floor();
        EXPECT_GT(game().state.game_time, 57);
    }
}

TEST_F(Result, RestartWithoutAStarStaysOrLeadsToTheShop) {
    // Four of the five stars are spent and none has come back yet, so begin_run takes the last
    // one.
    set_player(join("use_star = 4, start_time = ", setup.now.count()));
    begin_run();
    finish_run();
    choose("restart.png");
    choose("btn_cancel.png");
    EXPECT_TRUE(can_leave_result());
    choose("restart.png");
    choose("btn_check.png");
    EXPECT_EQ(game().selected_menu, Menu::shop_star);
    EXPECT_FALSE(shows("ready_start.png"));
    choose("btn_exit.png");
    expect_lobby();
}

TEST_F(Result, ARunThatEndsInTheSkyCountsTheWorldItLeft) {
    maps.set_world(1, TestMap::flat(40));
    maps.set_world(2, TestMap::flat().put(30, ObjectType::tang3, 3));
    begin_run();
    ASSERT_TRUE(wait_until([&] { return game().state.current_stage.starts_with("sky"); }, 10s));
    // Ends the run directly, as the clock stands still in the sky and would not run out.
    game_over(game());
    await_result();
    EXPECT_EQ(stored("SELECT stage_num FROM user"), 2);
    tap("btn_main_result.png");
    expect_lobby();
    EXPECT_EQ(game().state.running_bg, Theme::forest);
}

TEST_F(Result, ASidePanelButtonLeavesForItsLobbyPanel) {
    begin_run();
    finish_run();
    tap("ninjamon_slot_btn.png");
    wait(1s);
    EXPECT_EQ(game().selected_menu, Menu::gacha);
    choose("btn_exit.png");
    expect_lobby();
}

TEST_F(Result, AndroidShowsAnAdvertUntilEitherButton) {
    setup.options.platform = "Android";
    begin_run();
    // The order matters: restart provides the run for the second round, and the main button ends
    // that one.
    for (const char* button : {"restart.png", "btn_main_result.png"}) {
        await_play();
        // Clears what the start of the run sent, so that the exact lists below hold only the
        // advert's own events.
        take_events();
        finish_run();
        EXPECT_THAT(take_events(Event::bridge), testing::ElementsAre("show_admob"));
        tap(button);
        EXPECT_THAT(take_events(Event::bridge), testing::ElementsAre("hide_admob"));
    }

    setup.options.platform = "iPhone OS";
    begin_run();
    finish_run();
    EXPECT_THAT(take_events(Event::bridge), testing::Not(Contains("show_admob")));
}

}  // namespace
}  // namespace zephra
