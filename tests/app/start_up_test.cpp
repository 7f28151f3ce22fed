/*
 * Plays the game through the test harness and checks what a player or a server would notice:
 * pictures, music, alerts, exits and HTTP posts. A test first fills in setup.options, then calls
 * start() or to_lobby(), lets time pass with wait(), and at last looks at the screen or takes the
 * recorded events. Later starts in the same test build on the settings stored by earlier ones.
 */
#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "app/shuffle.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace zephra {
namespace {

using namespace testing;
using Kind = harness::Event::Kind;
using StartUp = support::GameTest;

TEST_F(StartUp, ShowsTheSplashAndThenTheTitleInThePlayersLanguage) {
    setup.options.language = "ko";
    start();
    wait(650ms);
    EXPECT_TRUE(shows("images/splash.png"));
    EXPECT_FALSE(shows("title.png"));
    wait(200ms);
    EXPECT_EQ(locate("title.png").image, "images/ko_KR/title.png");
    wait(1500ms);
    EXPECT_FALSE(shows("title.png") || shows("splash.png") || shows("loading.png"));
    EXPECT_EQ(engine().audio.playing(music_channel), "music/intro.mp3");

    // The first start stored ko_KR, and the stored choice must win over the language of the
    // options on a second start.
    setup.options.language = "ja";
    start();
    EXPECT_EQ(stored_setting("language"), "ko_KR");
}

TEST_F(StartUp, TheBackKeyAsksBeforeItExitsAndOnlyOnAndroid) {
    setup.options.platform = "iPhone OS";
    start();
    press_back();
    EXPECT_THAT(take_events(Kind::alert), IsEmpty());

    setup.options.platform = "Android";
    start();
    // Button 2 comes first because button 1 raises the exit event. The comparison turns into a
    // count: no exit for 2, one exit for 1. The second round again expects a single alert, so
    // nothing of the first may be left in the events.
    for (const int button : {2, 1}) {
        press_back();
        EXPECT_THAT(take_events(Kind::alert), ElementsAre("Zephra! ninja: " + game()._s("exit_confirm")));
        answer(button);
        wait(50ms);
        EXPECT_EQ(take_events(Kind::exit).size(), button == 1);
    }

    to_lobby();
    press_back();
    wait(400ms);
    EXPECT_TRUE(shows(game()._s("game_over")));
    choose("btn_check.png");
    EXPECT_EQ(take_events(Kind::exit).size(), 1);
}

TEST_F(StartUp, ErrorsRaiseOneAlertAtATimeAndTheGameGoesOn) {
    to_lobby();
    // The timer repeats a failing lookup every 20 ms, yet ElementsAre with one matcher passes only
    // if the whole 200 ms raised a single alert.
    game().timers.every(
        20ms, [&] { game()._s("no_such_key"); }, 5);
    wait(200ms);
    EXPECT_THAT(take_events(Kind::alert),
                ElementsAre(StartsWith("Zephra ninja: Localization string not found!")));
    EXPECT_THAT(take_errors(), Not(IsEmpty()));
    choose("ready_start.png");
    EXPECT_EQ(game().selected_menu, Menu::shop_item);
}

TEST_F(StartUp, SendsHitsToTheAnalyticsHostAndNoneWithoutOne) {
    to_lobby();
    EXPECT_THAT(take_events(Kind::http), IsEmpty());

    support::LoopbackServer server;
    setup.options.analytics_host = server.address();
    setup.options.platform = "iPhone OS";
    to_lobby();
    gaEvent(game(), "shop", "buy/gold", "금 5", 5);
    gaEvent(game(), "game", "start");
    wait(50ms);

    std::vector<std::string> hits;
    for (const auto& post : server.posts()) {
        EXPECT_EQ(post.path, "/collect");
        EXPECT_THAT(post.body, MatchesRegex("v=1&tid=[^&]+&cid=[^&]+&t=(appview|event)&an=[^&]+&.*"));
        hits.push_back(post.body);
    }
    // The order of the posts is left open. The Korean label shows the encoding: its letter becomes
    // three UTF-8 bytes, the space a plus. The second event gave no label or value, so its hit
    // ends at ea.
    EXPECT_THAT(hits, UnorderedElementsAre(EndsWith("&av=1%2E0%2E0+iPhone+OS&cd=main&qt=3600000"),
                                           EndsWith("&cd=move%5Fgame"), EndsWith("&cd=game"),
                                           EndsWith("&ec=shop&ea=buy%2Fgold&el=%EA%B8%88+5&ev=5"),
                                           EndsWith("&ec=game&ea=start")));
}

TEST_F(StartUp, ShufflesOfOneSecondAgree) {
    start();
    const auto order_at = [&](std::chrono::seconds now) {
        std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
        shuffle(game(), list, now);
        return list;
    };
    // Each call shuffles its own fresh list, so equal orders come from the equal time and not from
    // a shared list.
    EXPECT_EQ(order_at(1'700'000'123s), order_at(1'700'000'123s));
    EXPECT_NE(order_at(1'700'000'123s), order_at(1'700'000'124s));
}

}  // namespace
}  // namespace zephra
