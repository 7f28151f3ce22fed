/*
 * Checks the digit roll by itself, and the dialogs, popups and tips inside a running game. The
 * game tests go to the lobby, open something, let game time pass with `wait`, and then compare
 * what is on the screen, the touch blocks in the game's state and the answers that the callbacks
 * collected. The waits sit just before and just after the moments at which something should
 * change, so altered timings in the toolkit show up here.
 */
#include "support/game_test.hpp"
#include "ui/count_up.hpp"
#include "ui/dialog.hpp"
#include "ui/messages.hpp"
#include "ui/relay_popup.hpp"
#include "ui/revival_popup.hpp"

namespace zephra {
namespace {

using namespace testing;
using Toolkit = support::GameTest;

TEST(DigitRoll, SpinsEachDigitNineStepsAndThenLocksIt) {
    const auto steps_to = [](int target) {
        std::vector<std::string> shown;
        for (DigitRoll roll(target); !roll.done();) shown.push_back(roll.step());
        return shown;
    };
    EXPECT_THAT(steps_to(0), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "0"));
    // Three digits of ten steps make 30 strings: indices 0 to 9 spin the ones, 10 to 19 the tens
    // and 20 to 29 the hundreds. The picks are the first, ninth and locking steps. At 19 the tens
    // lock on 0, so the string is "05" with its leading zero until the hundreds join in.
    const auto shown = steps_to(105);
    ASSERT_EQ(shown.size(), 30);
    EXPECT_THAT((std::vector{shown[9], shown[10], shown[18], shown[19], shown[20], shown[28], shown[29]}),
                ElementsAre("5", "15", "95", "05", "105", "905", "105"));
    EXPECT_EQ(steps_to(1000).size(), 40);
    EXPECT_EQ(steps_to(1000).back(), "1000");
}

TEST_F(Toolkit, ADialogBlocksTheLobbyAndAnswersOnce) {
    to_lobby();
    int answers = 0;
    const auto answer_once = [&] {
        ++answers;
        closeDialog(game(), true);
    };
    dialog(game(), {.kind = DialogKind::confirm, .text = "Sure?", .on_ok = answer_once});
    // The start button lies under the dialog, so choosing it must leave the menu where it was.
    choose("ready_start.png");
    EXPECT_EQ(game().selected_menu, Menu::ready);

    // Set by hand to see that closing the dialog lifts it, though not before the 200 ms below are
    // over.
    game().state.block_touch_start = true;
    // The place is looked up once, so the second tap lands on the same spot after the first has
    // been answered.
    const engine::Vec2 ok = locate("btn_check.png").box.center();
    tap(ok);
    tap(ok);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(game().state.block_touch_start);
    wait(200ms);
    EXPECT_FALSE(game().state.block_touch_start || shows("Sure?"));
    // The callback closed the dialog with `true`, after which this block stays on. The second
    // dialog is cancelled without a callback and lifts it.
    EXPECT_TRUE(game().state.block_touch);

    dialog(game(), {.kind = DialogKind::confirm, .text = "Again?"});
    wait(350ms);
    choose("btn_cancel.png");
    EXPECT_FALSE(game().state.block_touch || shows("Again?"));
}

TEST_F(Toolkit, ARewardLineShowsOnlyWhatTheGameKnows) {
    struct Case {
        Reward reward;
        std::string line;
        std::string icon;
    };
    to_lobby();
    // A gem or item line is a name and a count, while a character's line has no count. Ids that
    // the game does not know give no icon, and an item's name is then empty, which leaves " x 2".
    const Case cases[] = {
        {{RewardType::ok, "relay", 5}, game()._s("name_gem") + " x 5", "item_icon_010.png"},
        {{RewardType::item, "bunsin", 3}, game()._s("item_bunsin") + " x 3", "item_icon_012.png"},
        {{RewardType::character, "vivo", 1}, game()._s("name_character_lock"), "vivo_thumb.png"},
        {{RewardType::character, "../title", 1}, game()._s("name_character_lock"), ""},
        {{RewardType::item, "../title", 2}, " x 2", ""},
        {{std::nullopt, "", 9}, " x 9", ""},
    };
    for (const Case& each : cases) {
        dialog(game(), {.kind = DialogKind::mission_complete, .text = "Done", .reward = each.reward});
        wait(350ms);
        EXPECT_THAT(texts(), Contains(each.line));
        // The icon must be missing exactly where the case names none; the screen is searched for
        // those that do.
        EXPECT_EQ(reward_icon(each.reward).empty(), each.icon.empty());
        EXPECT_TRUE(each.icon.empty() || shows(each.icon)) << each.icon;
    }
}

TEST_F(Toolkit, TheRelayPopupListsTheOtherOwnedCharacters) {
    give(Character::zi_ruza);
    equip(Character::dure);
    sql("INSERT INTO item (item_id, division) VALUES ('vivo_lock', 'character')");
    to_lobby();
    std::vector<std::optional<Character>> choices;
    const auto open = [&] {
        selectRelayFriend(game(), Character::dure, [&](const std::optional<RelayEntry>& entry) {
            // Both blocks must be lifted by the time the answer arrives, so that the callback can
            // go straight on in the game.
            EXPECT_FALSE(game().state.block_touch || game().state.block_touch_start);
            choices.push_back(entry ? std::optional(entry->equip_character) : std::nullopt);
        });
        wait(50ms);
    };

    open();
    EXPECT_EQ(find_all("friend_select.png").size(), 2);
    choose("friend_select.png");
    open();
    choose("btn_singleplay.png");
    open();
    choose("btn_close.png");
    // Three openings give two answers: the chosen friend, then an empty one for playing alone. The
    // close button calls nothing back.
    EXPECT_THAT(choices, ElementsAre(Character::zi_ruza, std::nullopt));
    EXPECT_FALSE(game().state.block_touch || shows("mask_pop1.png"));
}

TEST_F(Toolkit, TheRevivalPopupAnswersExactlyOnce) {
    to_lobby();
    start_run();
    std::string answers;
    const auto ask = [&] {
        askRevival(
            game(), [&] { answers += "use "; }, [&] { answers += "cancel "; });
    };

    ask();
    EXPECT_TRUE(game().state.pause);
    wait(2500ms);
    EXPECT_TRUE(shows("3"));
    tap("use_btn.png");
    wait(4s);
    ask();
    wait(4900ms);
    // This is at least 2.5 + 4 + 4.9 = 11.4 seconds after the first popup opened, so a countdown
    // that outlived its use button would have added a cancel by now. The second popup cancels by
    // itself between 4.9 and 6.9 seconds.
    EXPECT_EQ(answers, "use ");
    wait(2s);
    EXPECT_EQ(answers, "use cancel ");
    EXPECT_FALSE(shows("glow2.png"));
}

TEST_F(Toolkit, AStartTipShowsForTwoAndAHalfSeconds) {
    to_lobby();
    showSecret(game());
    showSecret(game());
    wait(2400ms);
    // Two calls in a row leave one tip on the screen, not two.
    EXPECT_EQ(find_all("know_how.png").size(), 1);
    wait(250ms);
    EXPECT_FALSE(shows("know_how.png"));
}

}  // namespace
}  // namespace zephra
