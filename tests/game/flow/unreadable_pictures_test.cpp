// Once the game plays, a picture that cannot be read is named once and shown blank: every flow that opens a
// dialog on its way goes on to its end, and what was paid for is kept.
#include "flow_test.hpp"
#include "game/progression/gacha.hpp"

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
        {"a capsule of items", "images/mask/confirm.png",
         [&] {
             set_player("gold = 5000");
             to_lobby();
             choose("menu/ninjamon.png");
             draw_items();
             choose("btn_check.png");
             EXPECT_EQ(wallet(), 0);
             EXPECT_GT(stored("SELECT sum(num) FROM item WHERE division = 'item'"), 0);
         }},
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
    };
    for (const Passage& passage : passages) {
        SCOPED_TRACE(std::string{passage.flow} + " without " + passage.picture);
        sql("DELETE FROM item");
        set_player("gold = 1000");
        break_resource(passage.picture, "not a picture");
        to_lobby();
        EXPECT_NO_THROW({
            passage.play();
            expect_free_lobby();
        });
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr(passage.picture)));
    }
}

}  // namespace
}  // namespace zephra
