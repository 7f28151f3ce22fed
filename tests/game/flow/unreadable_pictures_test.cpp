// Once the game plays, a picture that cannot be read is named once and shown blank: every flow that opens a
// dialog on its way goes on to its end, and what was paid for is kept. So does every flow that first reads a
// sheet on its way.
#include "flow_test.hpp"
#include "game/progression/gacha.hpp"
#include "ui/reward.hpp"

namespace zephra {
namespace {

using namespace testing;

class UnreadablePictures : public FlowTest {
protected:
    double wallet() { return stored("SELECT gold FROM user"); }

    // The status of the first mission of the chain that is not yet claimed.
    std::string chain(std::string_view division) {
        return stored_text(join("SELECT status FROM mission WHERE division = '", division, "' ORDER BY id"));
    }

    // A gold capsule, with the game's generator set to bring run items.
    void draw_items() {
        std::uint64_t seed = 0;
        for (engine::Random trial(seed);
             !std::holds_alternative<ItemPrize>(roll_gacha(trial, Currency::gold, game().arr.arr_pet));
             trial = engine::Random(++seed)) {
        }
        const engine::Vec2 button = locate("btn_gold.png").box.center();
        press(button);
        step();
        game().random.seed(seed);
        release(button);
        wait(6s);
    }

    // Paid in gold, and the items are the player's.
    void open_capsule_of_items() {
        set_player("gold = 5000");
        to_lobby();
        choose("menu/ninjamon.png");
        draw_items();
        choose("btn_check.png");
        EXPECT_EQ(wallet(), 0);
        EXPECT_GT(stored("SELECT sum(num) FROM item WHERE division = 'item'"), 0);
    }

    // The button beneath the character comes before the pet's.
    void level_up_in_the_profile(int which) {
        choose("menu/profile.png");
        tap(find_all("btn/level_up.png").at(which).box.center());
        wait(350ms);
    }

    // From the options to the lobby, answering each line as it asks: the last one wants the pet's skill.
    void play_tutorial() {
        choose("btn_option.png");
        tap("game_how.png");
        ASSERT_TRUE(game().gameVars.tutorial);
        for (int polls = 0; polls < 400 && game().gameVars.tutorial; ++polls) {
            if (game().state.pause) {
                wait(300ms);
                tap(shows(game()._s("tutorial_24")) ? engine::Vec2{45, H - 45} : engine::Vec2{5, H / 2});
            }
            wait(250ms);
        }
        EXPECT_FALSE(game().gameVars.tutorial);
        EXPECT_EQ(stored_setting("tutorial"), "true");
        wait(3s);
        EXPECT_EQ(game().view_character, game().character);
        EXPECT_TRUE(shows("ready_start.png"));
    }

    void expect_free_lobby() {
        wait(1s);
        choose("menu/mission.png");
        EXPECT_EQ(game().selected_menu, Menu::mission);
    }
};

TEST_F(UnreadablePictures, EveryFlowGoesOnToItsEndWithoutThem) {
    struct Passage {
        const char* flow;
        const char* picture;
        std::function<void()> play;  // from a lobby that takes taps, to where the player is free again
    };
    // With a mission that the run completes, whose reward the result announces.
    const auto run_to_the_result = [&] {
        sql("UPDATE mission SET status = 'ing', current = 0 WHERE division = 'accrue_playtime'");
        sql("UPDATE user SET accrue_playtime = (SELECT min(amount) FROM mission WHERE division = "
            "'accrue_playtime') - 0.01");
        start_run();
        finish_run();
        EXPECT_EQ(chain("accrue_playtime"), "complete") << "the run is credited";
        tap("btn_main_result.png");
        expect_lobby();
    };
    const Passage passages[] = {
        {"the result's missions", "images/en_US/mission/reward_red.png", run_to_the_result},
        {"the result's missions", "images/en_US/btn/receive_reward_mission.png", run_to_the_result},
        {"the result's missions", "images/shop/item_ov.png", run_to_the_result},
        {"the result's missions", "images/en_US/btn/btn_check.png", run_to_the_result},
        {"a capsule of items", "images/mask/confirm.png", [&] { open_capsule_of_items(); }},
        {"a skill shop without the gold", "images/mask/confirm.png",
         [&] {
             set_player("gold = 100");
             to_lobby();
             choose("menu/shop.png");
             choose("market/btn.png");
             choose("btn_check.png");
             EXPECT_EQ(game().selected_menu, Menu::shop_gold);
             choose("btn_exit.png");
         }},
        {"the relay popup", "images/mask_cut/rank_list_line.png",
         [&] {
             start_run_with_partner();
             // The partner takes over when the time first runs out.
             for (int ends = 0; ends < 3 && !game().state.game_over; ++ends) {
                 game().state.game_time = 0.1;
                 wait(3s);
             }
             await_result();
             tap("btn_main_result.png");
             expect_lobby();
         }},
        {"a character level-up", "images/en_US/btn/level_up.png",
         [&] {
             level_up_in_the_profile(0);
             EXPECT_EQ(wallet(), 0);
             EXPECT_EQ(stored("SELECT level FROM user"), 2);
         }},
        {"a pet level-up", "images/kit/level_up.png",
         [&] {
             equip(Pet::octo, 1, 4);
             to_lobby();
             level_up_in_the_profile(1);
             EXPECT_LT(wallet(), 1000);
             EXPECT_EQ(stored("SELECT level FROM item WHERE item_id = 'octo'"), 2);
             choose("btn_exit.png");
         }},
    };
    for (const Passage& passage : passages) {
        SCOPED_TRACE(std::string{passage.flow} + " without " + passage.picture);
        sql("DELETE FROM item");
        set_player("gold = 1000, level = 1");
        break_resource(passage.picture, "not a picture");
        to_lobby();
        EXPECT_NO_THROW({
            passage.play();
            expect_free_lobby();
        });
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr(passage.picture)));
    }
}

// Not at each time that the dialog showing it opens.
TEST_F(UnreadablePictures, AreNamedOnlyOnce) {
    set_player("gold = 100");
    break_resource("images/mask/confirm.png", "not a picture");
    to_lobby();
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        choose("menu/shop.png");
        choose("market/btn.png");
        choose("btn_check.png");
        EXPECT_EQ(game().selected_menu, Menu::shop_gold);
        choose("btn_exit.png");
        // Answered each time: while one error alert is open, the next is not shown.
        EXPECT_THAT(take_errors(), SizeIs(opening == 0 ? 1 : 0));
    }
}

// A sheet that is first read after the start: what needs it and cannot be had without it is refused before
// anything is paid; all else goes on without it. The equipped runner is not the tutorial's.
TEST_F(UnreadablePictures, EveryFlowGoesOnWithoutASheetThatItReadsOnItsWay) {
    struct Passage {
        const char* flow;
        const char* file;
        const char* content;
        std::function<void()> play;
    };
    const auto tutorial = [&] { play_tutorial(); };
    const Passage passages[] = {
        {"the tutorial's borrowed pet", "data/sheets/nm_nin_v.json", "{", tutorial},
        {"the tutorial's borrowed pet", "nm_nin_v.png", "not a picture", tutorial},
        {"the tutorial's runner", "data/sheets/zephra.json", "{", tutorial},
        {"the tutorial's runner", "zephra.png", "not a picture", tutorial},
        {"a capsule's burst", "eff_ninmon.png", "not a picture", [&] { open_capsule_of_items(); }},
        {"the relay's preview", "dure.png", "not a picture",
         [&] {
             choose("ready_start.png");
             wait(1s);
             tap(find_all(item_icon(RunItem::relay)).front().box.center());
             choose("btn_exit.png");
             EXPECT_EQ(game().view_character, Character::master);
         }},
    };
    equip(Character::master);
    for (const Passage& passage : passages) {
        SCOPED_TRACE(std::string{passage.flow} + " without " + passage.file);
        break_resource(passage.file, passage.content);
        to_lobby();
        EXPECT_NO_THROW({
            passage.play();
            expect_free_lobby();
        });
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr(passage.file)));
    }
}

}  // namespace
}  // namespace zephra
