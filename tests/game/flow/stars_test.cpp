/*
 * Checks how many stars a player has, how they come back, and what a start or a purchase does to
 * them. The count is not stored: it follows from the spent and bought stars and the start time in
 * the user's row, read against the device clock. The tests therefore write that row or move
 * setup.now, and then compare the labels, the remaining count and the row itself. Five stars
 * refill at one per 600 s, while bought ones come on top and are spent first.
 */
#include "flow_test.hpp"
#include "game/run/star_count.hpp"

namespace zephra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(StarCount, FollowsFromTheRowAndTheClock) {
    constexpr std::int64_t now = 1'700'000'000;
    const struct {
        // Seconds from start_time to now; a negative value puts start_time in the future.
        std::int64_t ago;
        int used, bought;
        int stars, next_in;
        bool all_back;
    } cases[] = {
        {now, 3, 0, 5, 600, true},  // the refill clock has never started
        {700, 2, 0, 4, 500, false},    {1199, 2, 0, 4, 1, false},     {1200, 2, 1, 6, 600, true},
        {100, 3, 4, 6, 500, false},    {-1, 2, 0, 2, 1, false},        // the device clock was set back
        {-600, 2, 0, 2, 600, false},   {-36000, 2, 0, 0, 600, false},  // ten hours back: none, and no fewer
        {-36000, 2, 1, 1, 600, false},                                 // but a bought one stays
        {now, 0, -5, 5, 600, true},                                    // a debt of bought ones is none
        {700, 2, -9, 4, 500, false},
    };
    for (const auto& c : cases) {
        const UserInfo user{.start_time = now - c.ago, .use_star = c.used, .plus_star = c.bought};
        const StarCount count = count_stars(user, std::chrono::seconds{now});
        EXPECT_EQ(std::tie(count.stars, count.next_in, count.all_back),
                  std::tie(c.stars, c.next_in, c.all_back))
            << c.ago;
    }
}

class Stars : public FlowTest {
protected:
    // Takes effect for a lobby built after it, and counts back from the device clock as it is set
    // at the moment of the call.
    void spent(int stars, int seconds_ago) {
        set_player(join("use_star = ", stars, ", start_time = ", setup.now.count() - seconds_ago));
    }
    std::string top_bar() {
        return join(game().elements.txt_star.text(), " ", game().elements.txt_star_remain.text());
    }
    // The count on a start button, as the player sees it.
    bool shows_on(std::string_view button, std::string_view count) {
        const engine::Rect box = locate(button).box;
        // A count may appear in several places at once, so a text only qualifies if its centre
        // lies within the button's box.
        return std::ranges::any_of(
            find_all(count), [&](const engine::Thing& text) { return box.contains(text.box.center()); });
    }
    // Enters the shop through the star count in the top bar, so it must be called from the lobby,
    // with enough gems in the save.
    void buy_twelve() {
        tap(game().elements.txt_star.screen_bounds().center());
        wait(350ms);
        choose("12 Stars");
        choose("market/btn.png");
        choose("btn_check.png");
        ASSERT_TRUE(wait_until([&] { return shows("Purchase complete!"); }, 3s));
    }
};

TEST_F(Stars, StartSpendsOneAndSchedulesTheMomentTheyAreFull) {
    to_lobby();
    EXPECT_EQ(top_bar(), "5 MAX");
    choose("ready_start.png");
    tap("start_btn.png");
    // The second tap must not spend another star: the count stays at 4 and use_star at 1.
    tap("start_btn.png");
    EXPECT_TRUE(shows("-1"));
    EXPECT_EQ(game().remain_star, 4);
    EXPECT_EQ(stored("SELECT use_star FROM user"), 1);
    EXPECT_EQ(stored("SELECT play_time FROM user"), 1);
    EXPECT_EQ(stored("SELECT start_time FROM user"), device().now().count());
    // One star is missing, so all are back after 600 s.
    EXPECT_THAT(device().notifications, ElementsAre(600s));

    // The second notification replaces the first.
    const auto full = device().now() + 1200s;
    await_play();
    finish_run();
    tap("restart.png");
    EXPECT_THAT(device().notifications, ElementsAre(full - device().now()));
}

TEST_F(Stars, BoughtOnesGoFirstAndNothingIsScheduledWhileFull) {
    set_player("plus_star = 2");
    begin_run();
    // 5 + 2 - 1 = 6. The five that refill are untouched, so there is no moment to wait for.
    EXPECT_EQ(game().remain_star, 6);
    EXPECT_EQ(stored("SELECT plus_star FROM user"), 1);
    EXPECT_EQ(stored("SELECT use_star FROM user"), 0);
    EXPECT_THAT(device().notifications, IsEmpty());
}

TEST_F(Stars, NoNotificationForAPlayerWhoWantsNone) {
    set_setting("receive_push", "false");
    begin_run();
    EXPECT_THAT(device().notifications, IsEmpty());
}

TEST_F(Stars, ComeBackWhileThePlayerWatchesAndWhileTheGameIsSuspended) {
    // Leaves 2 stars, with 5 s to go until the third.
    spent(3, 595);
    to_lobby();
    EXPECT_THAT(top_bar(), testing::StartsWith("2 0:0"));
    ASSERT_TRUE(wait_until([&] { return game().remain_star == 3; }, 6s));
    EXPECT_EQ(top_bar(), "3 10:00");

    suspend();
    // The two stars still missing need 1200 s, so 1300 s away bring both back. The clock moves
    // during the suspension, and the resume has to count again.
    setup.now += 1300s;
    resume();
    EXPECT_EQ(top_bar(), "5 MAX");
}

TEST_F(Stars, ABoughtStarStillCountsWhenTheSpentOneComesBack) {
    set_player(join("use_star = 1, plus_star = 1, start_time = ", setup.now.count() - 595));
    to_lobby();
    // Four refilling stars and one bought make 5, which already reads as full. When the spent one
    // returns the count must rise to 6 rather than stay at five.
    EXPECT_EQ(top_bar(), "5 MAX");
    wait(6s);
    EXPECT_EQ(top_bar(), "6 MAX");
}

// Ten hours back takes every star away, and shows none rather than a debt.
TEST_F(Stars, AClockSetBackShowsNoFewerThanNone) {
    // The three places that show the count: the top bar, the item shop's start button and the
    // result's restart button.
    const auto labels = [&] {
        return std::vector<std::string>{game().elements.txt_star.text(),
                                        game().elements.star_labels[StartButton::item_shop].txt_star.text(),
                                        game().elements.star_labels[StartButton::result].txt_star.text()};
    };
    const std::vector<std::string> none(3, "0");

    // Puts the start ten hours ahead. That is 60 steps of 600 s back, far more than the 3 stars
    // left, so the count stops at 0.
    spent(2, -36000);
    to_lobby();
    EXPECT_EQ(game().remain_star, 0);
    EXPECT_EQ(labels(), none);
    EXPECT_THAT(top_bar(), testing::StartsWith("0 9:5"));
    choose("ready_start.png");
    EXPECT_TRUE(shows_on("start_btn.png", "0"));

    // Set back while a run is under way, it shows on the result screen.
    set_player(join("use_star = 2, start_time = ", setup.now.count()));
    begin_run();
    suspend();
    setup.now -= 36000s;
    resume();
    EXPECT_EQ(game().remain_star, 0);
    choose("btn_resume.png");
    await_play();
    finish_run();
    EXPECT_TRUE(shows_on("restart.png", "0"));
    EXPECT_EQ(labels(), none);
}

// A clock set back takes only the stars that refill: the bought ones can be played, and more can be bought.
TEST_F(Stars, BoughtOnesOutlastAClockSetBack) {
    // A start time one day ahead takes all five refilling stars and leaves the 3 bought ones.
    set_player(join("plus_star = 3, gem = 10, start_time = ", setup.now.count() + 86400));
    to_lobby();
    EXPECT_THAT(top_bar(), testing::StartsWith("3 "));

    buy_twelve();
    EXPECT_EQ(stored("SELECT plus_star FROM user"), 15);
    EXPECT_EQ(game().remain_star, 15);
    EXPECT_THAT(top_bar(), testing::StartsWith("15 "));
    choose("btn_exit.png");

    choose("ready_start.png");
    EXPECT_TRUE(shows_on("start_btn.png", "15"));
    tap("start_btn.png");
    await_play();
    EXPECT_EQ(game().remain_star, 14);
    EXPECT_EQ(stored("SELECT plus_star FROM user"), 14);
    // The star came out of the bought ones, so the refilling part is not charged as well.
    EXPECT_EQ(stored("SELECT use_star FROM user"), 0);
}

// A damaged or edited save may owe bought stars: they count as none, beside the five that refill, and the
// stars bought later are all there.
TEST_F(Stars, ADebtOfBoughtOnesCountsAsNone) {
    // The debt is far beyond the range of 32 bits, so narrowing it before the comparison with zero
    // could turn it into some other count.
    set_player("plus_star = -1000000000000, gem = 10");
    to_lobby();
    EXPECT_EQ(top_bar(), "5 MAX");

    buy_twelve();
    // The purchase starts from 0 and not from the debt, which would swallow the twelve. With the
    // five that refill this makes 17.
    EXPECT_EQ(stored("SELECT plus_star FROM user"), 12);
    EXPECT_EQ(top_bar(), "17 MAX");
}

TEST_F(Stars, WithNoneLeftStartLeadsToTheShop) {
    spent(5, 0);
    to_lobby();
    choose("ready_start.png");
    choose("start_btn.png");
    choose("btn_check.png");
    EXPECT_EQ(game().selected_menu, Menu::shop_star);
    // Sending the player to the shop must not count as a play.
    EXPECT_EQ(stored("SELECT play_time FROM user"), 0);
}

TEST_F(Stars, ACountThatIsOutOfDateStartsNothingAndLeavesTheLobbyUsable) {
    spent(4, 0);
    to_lobby();
    choose("ready_start.png");
    // The label still shows 1 star, but a start time 300 s ahead takes one step off, which leaves
    // 0. The start has to count afresh instead of relying on the label.
    setup.now -= 300s;
    choose("start_btn.png");
    EXPECT_TRUE(shows(game()._s("not_enough_star")));
    EXPECT_EQ(stored("SELECT use_star FROM user"), 4);
    choose("btn_check.png");
    choose("btn_exit.png");
    EXPECT_TRUE(shows("ready_start.png"));
}

TEST_F(Stars, AStartThatCannotBeStoredCostsNothingAndCanBeTriedAgain) {
    to_lobby();
    choose("ready_start.png");
    // raise(FAIL) stops the statement but undoes nothing by itself, so a star taken by an earlier
    // statement would stay spent unless the start takes it back.
    sql("CREATE TRIGGER full BEFORE UPDATE OF play_time ON user BEGIN SELECT raise(FAIL, 'full'); END");
    tap("start_btn.png");
    EXPECT_THAT(take_errors(), SizeIs(1));
    EXPECT_EQ(stored("SELECT use_star FROM user"), 0);
    EXPECT_EQ(game().remain_star, 5);
    // Were is_start left set, the second tap below would not start a run.
    EXPECT_FALSE(game().state.is_start);

    sql("DROP TRIGGER full");
    tap("start_btn.png");
    await_play();
    EXPECT_EQ(stored("SELECT use_star FROM user"), 1);
}

}  // namespace
}  // namespace zephra
