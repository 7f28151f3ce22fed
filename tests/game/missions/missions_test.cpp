/*
 * Tests how missions gather progress, complete, pay and give way to the next of their chain,
 * partly by calling update_mission() and claim_mission() directly and partly through the mission
 * panel. keep_chain() cuts the table down to one division, so that the claim button found belongs
 * to it, and chain() reads back status and progress. The last tests cover the profile, the way
 * from the results to the gacha, and the gems that ten first runs bring.
 */
#include "game/progression/missions.hpp"
#include "autopilot/career.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace zephra {
namespace {

using namespace testing;

constexpr auto claim_button = "receive_reward_mission.png";

class Missions : public support::GameTest {
protected:
    // Only that division's chain, so that its row is the first of the list.
    void keep_chain(std::string_view division) {
        to_lobby();
        sql(join("DELETE FROM mission WHERE division != '", division, "'"));
    }

    std::string chain(std::string_view division) {
        return stored_text(
            join("SELECT group_concat(status || ' ' || current, ', ') FROM mission WHERE division = '",
                 division, "'"));
    }

    // The menu's buttons lie half off the screen.
    void open_menu(std::string_view button) {
        tap(engine::Vec2{game().W - 20, locate(button).box.center().y});
        wait(350ms);
    }

    void claim() {
        choose(claim_button);
        choose("btn_check.png");
    }

    void run_out_of_time() {
        start_run();
        game().state.game_time = 0.1;
        ASSERT_TRUE(wait_until([&] { return shows("game_result2.png"); }));
        wait(500ms);
    }
};

TEST_F(Missions, EachRuleCountsInItsOwnWay) {
    to_lobby();
    // The larger value comes first so that the three rules differ: a sum gives 65, the latest
    // value 25, the best 0.4.
    for (const double value : {40, 25}) {
        for (const auto division : {Division::accrue_gold, Division::gold}) {
            EXPECT_FALSE(update_mission(game(), division, value));
        }
        update_mission(game(), Division::high_zephra_time, value / 100);
    }
    EXPECT_EQ(chain("accrue_gold"), "ing 65");
    EXPECT_EQ(chain("gold"), "ing 25");
    EXPECT_EQ(chain("high_zephra_time"), "ing 0.4");

    // 65 + 435 reaches the goal of 500 exactly, and this one call returns the completed mission.
    EXPECT_EQ(update_mission(game(), Division::accrue_gold, 435).value().name,
              game()._s("accrue_gold_name_500"));
    // A finished mission stops at 500 and is not announced again, while the player's own total
    // goes on to 501.
    EXPECT_FALSE(update_mission(game(), Division::accrue_gold, 1));
    EXPECT_EQ(chain("accrue_gold"), "complete 500");
    EXPECT_EQ(stored("SELECT accrue_gold FROM user"), 501);
}

TEST_F(Missions, OneCompletesIsClaimedPaysOnceAndGivesWayToTheNext) {
    keep_chain("character_level");
    open_menu("menu/profile.png");
    choose("level_up.png");
    EXPECT_TRUE(wait_until(
        [&] { return shows(game()._s("mission_complete", game()._s("character_level_name_2"))); }, 3s));

    open_menu("menu/mission.png");
    claim();
    // Neither call may pay, so the 13 gems are the opening 10 and one reward of 3. The next
    // mission starts from the progress already made, 2 of 5, shown as 40%.
    EXPECT_FALSE(claim_mission(game(), 55));
    EXPECT_FALSE(claim_mission(game(), 56));
    EXPECT_EQ(stored("SELECT gem FROM user"), 13);
    EXPECT_EQ(chain("character_level"), "ended 2, ing 2");
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({"13", "40%", game()._s("character_level_name_5")}));

    tap(locate("mission_btn1.png").box.center() + engine::Vec2{45, 0});
    EXPECT_TRUE(shows(game()._s("character_level_name_2")));
    EXPECT_FALSE(shows(game()._s("character_level_name_5")) || shows(claim_button));
}

TEST_F(Missions, AChainClaimedLatePaysEveryKindOfRewardAndLeavesTheList) {
    keep_chain("accrue_gem_use");
    // Rewrites two rewards of this chain so that its four claims cover stars, gold, an item and a
    // character.
    sql("UPDATE mission_list SET reward_type = 'gold' WHERE id = 49");
    sql("UPDATE mission_list SET reward_type = 'character', reward_item_id = 'vivo' WHERE id = 50");
    // One update is enough for the whole chain: progress of 500 carries over, so after a claim the
    // next mission is complete as well.
    update_mission(game(), Division::accrue_gem_use, 500);
    open_menu("menu/mission.png");
    for (int mission = 0; mission < 4; ++mission) claim();

    EXPECT_TRUE(shows(game()._s("no_mission")));
    EXPECT_FALSE(shows("money_bar.png")) << "an emptied list shows no reward";
    EXPECT_EQ(game().remain_star, 10);
    EXPECT_EQ(stored_text("SELECT plus_star || ' ' || gold FROM user"), "5 1025");
    // A character has no number, and ifnull keeps the NULL from swallowing its id.
    EXPECT_EQ(stored_text("SELECT group_concat(item_id || ifnull(num, '')) FROM item"), "relay3,vivo");
    EXPECT_EQ(stored_setting("item_num_relay"), "3");
    // The character is owned but not equipped, unlike one that is bought.
    EXPECT_EQ(game().character, Character::zephra);
    choose("btn_exit.png");
    EXPECT_EQ(game().selected_menu, Menu::ready);
}

// An old save may owe bought stars; they count as none, so a reward of stars is not eaten by the debt.
TEST_F(Missions, AStarRewardIsWholeForASaveThatOwesBoughtStars) {
    set_player("plus_star = -3");
    keep_chain("accrue_gem_use");
    update_mission(game(), Division::accrue_gem_use, 10);
    open_menu("menu/mission.png");
    claim();

    EXPECT_EQ(chain("accrue_gem_use"), "ended 10, ing 10");
    // The reward of 5 replaces the debt; added to -3 it would come to 2.
    EXPECT_EQ(stored("SELECT plus_star FROM user"), 5);
    EXPECT_EQ(game().remain_star, 10);
}

TEST_F(Missions, TheLastClaimOfAChainLeavesItsRewardAndDescriptionInView) {
    to_lobby();
    // The score chain stays so that the list is not empty after the fourth claim; its row moves
    // up, while the reward of 50 and the description still belong to the mission just claimed.
    sql("DELETE FROM mission WHERE division NOT IN ('accrue_gem_use', 'score')");
    update_mission(game(), Division::accrue_gem_use, 500);
    open_menu("menu/mission.png");
    for (int mission = 0; mission < 4; ++mission) claim();

    EXPECT_THAT(texts(), IsSupersetOf<std::string>({game()._s("score_name_1000"), "50"}));
    EXPECT_THAT(texts(), Contains(StartsWith("Spend 500 gems on anything")));
    EXPECT_TRUE(shows("money_bar.png"));
    EXPECT_FALSE(shows(game()._s("accrue_gem_use_name_500")));
}

TEST_F(Missions, AClaimThatCannotBePaidStaysToBeClaimed) {
    keep_chain("score");
    update_mission(game(), Division::score, 1000);
    // Broken only now, so that the update is stored and the claim is the step that fails.
    break_table("user");
    open_menu("menu/mission.png");
    choose(claim_button);
    EXPECT_THAT(take_errors(), SizeIs(1));
    EXPECT_EQ(chain("score"), "complete 1000");
    EXPECT_TRUE(shows(claim_button) && shows("10"));
}

TEST_F(Missions, ATapSelectsARowAndADragOnlyScrolls) {
    to_lobby();
    open_menu("menu/mission.png");
    const engine::Vec2 second = locate(game()._s("accrue_distance_name_10000")).box.center();
    // The drag begins on the second row without selecting it, so 1500 is still shown; the tap
    // after it swaps that for 500.
    drag(second, second - engine::Vec2{0, 20});
    EXPECT_TRUE(shows("1500"));
    choose(game()._s("accrue_distance_name_10000"));
    EXPECT_THAT(texts(),
                AllOf(Contains("500"), Not(Contains("1500")), Not(Contains(HasSubstr("{current}")))));
}

TEST_F(Missions, TheReviewButtonGoesOnceTheServerHasPaid) {
    support::LoopbackServer server{support::LoopbackServer::Security::tls};
    // Queued before the tap, and the options are set before keep_chain() starts the game. The
    // server's remain_gem becomes the balance, 15, while the mission's own row stays at ing 0.
    server.answer(200, R"({"status": "ok", "remain_gem": 15, "remain_gold": 1000, "name": "Review"})");
    setup.options.host = server.host;
    setup.options.port = server.port();
    setup.options.ca_file = server.ca_file();
    keep_chain("review");
    open_menu("menu/mission.png");
    choose("review_btn.png");
    choose("btn_check.png");
    EXPECT_FALSE(shows("review_btn.png"));
    EXPECT_EQ(stored("SELECT gem FROM user"), 15);
    EXPECT_EQ(chain("review"), "ing 0");
}

TEST_F(Missions, TheProfileShowsTheRecordsAndLeadsToThePets) {
    set_player("highscore = 4321, stage_num = 3, accrue_distance = 777, level = 30");
    to_lobby();
    open_menu("menu/profile.png");
    EXPECT_THAT(texts(),
                IsSupersetOf<std::string>({"4321", "777", game()._s("profile_stage_expression", 3)}));
    EXPECT_TRUE(shows("level_max.png") && !shows("btn/level_up.png"));
    choose("ninjamon_slot_btn.png");
    EXPECT_EQ(game().selected_menu, Menu::gacha);

    // Once a pet is owned, the panel's select button puts it on show instead of leading to the
    // gacha.
    give(Pet::pig);
    to_lobby();
    open_menu("menu/profile.png");
    choose("ninjamon_select_btn.png");
    EXPECT_TRUE(game().group.pet.visible());
}

TEST_F(Missions, TheResultsSidePanelLeadsToTheGachaThroughTheLobby) {
    to_lobby();
    run_out_of_time();
    choose("ninjamon_slot_btn.png");
    wait(1s);
    EXPECT_TRUE(game().state.ready);
    EXPECT_EQ(game().selected_menu, Menu::gacha);
}

// Played by taps alone, as a new player who leaves the end-of-run offers for the mission panel.
TEST_F(Missions, ANewPlayersFirstTenRunsPayAboutFortyGems) {
    // Taken off the final balance, so the bounds 30 to 55 mean ending with 40 to 65 gems.
    const int seeded_gems = 10;
    for (const auto hand : {autopilot::Hand::steady, autopilot::Hand::clumsy}) {
        const auto runs = autopilot::play_first_runs(*this, 10, hand);
        EXPECT_THAT(runs.back().gems - seeded_gems, AllOf(Ge(30), Le(55)))
            << "clumsy: " << (hand == autopilot::Hand::clumsy);
        EXPECT_THAT(runs.front().claimed, Contains(game()._s("distance_name_300")));
        EXPECT_EQ(stored("SELECT gem FROM user"), runs.back().gems);
    }
}

}  // namespace
}  // namespace zephra
