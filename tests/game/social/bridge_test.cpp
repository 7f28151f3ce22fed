/*
 * Feeds JSON events into the game as the platform's side of the bridge would, and checks what the
 * game sends back, logs, stores and shows. On Android an init or login event leads to a request
 * for the local user, then to one for the friends, and their arrival completes the login. A guest
 * plays under the device id instead. The remaining tests cover failures, iOS, logouts, and logins
 * that come during a run or under an open popup.
 */
#include "game/social/login.hpp"
#include "support/game_test.hpp"

namespace zephra {
namespace {

using namespace testing;
using Kind = harness::Event::Kind;

// The message is itself JSON inside a string, hence the escaped quotes.
constexpr auto local_user =
    R"({"name": "local_user", "message": "{\"user_id\": \"7\", \"nickname\": \"\"}"})";
// The second friend has a number for an id and no nickname, and has to be accepted as well.
constexpr auto friends =
    R"({"type": "app_friends", "status": true, "message": "[{\"user_id\": \"1\", \"nickname\": \"Mi\"}, {\"user_id\": 2}]"})";

class Bridge : public support::GameTest {
protected:
    // This runs before a game is started, so every start in the tests sees the host and the
    // console hook. The hook keeps only the lines that report a login.
    Bridge() {
        setup.options.host = "example.test";
        setup.console = [this](std::string_view line) {
            if (line.starts_with("login : ")) logins.emplace_back(line);
        };
    }

    // The stand-in answers `init` with nobody logged in.
    void start_on_android() {
        setup.options.platform = "Android";
        to_lobby();
        wait(2500ms);
        EXPECT_THAT(take_events(Kind::bridge), ElementsAre("init"));
        // Logins logged while starting are dropped, so the tests count only those that their own
        // events cause.
        logins.clear();
    }

    // Half a second lets the game act on the event before the test looks.
    void deliver(std::string event) {
        bridge(std::move(event));
        wait(500ms);
    }

    std::vector<std::string> logins;
};

TEST_F(Bridge, TheAndroidRoadLeadsThroughTheFriendsToALogin) {
    give(Pet::pig);
    start_on_android();
    // Either event means that somebody is logged in, and each sets off the same request.
    for (const char* event :
         {R"({"name": "init", "status": "login"})", R"({"name": "login", "status": true})"}) {
        deliver(event);
        EXPECT_THAT(take_events(Kind::bridge), ElementsAre("local_user"));
    }
    deliver(local_user);
    EXPECT_THAT(take_events(Kind::bridge), ElementsAre("friends"));
    deliver(friends);
    // The line ends with the ids of the friends, and the number 2 has become text.
    EXPECT_THAT(logins, ElementsAre(EndsWith("friends : 1,2")));
    EXPECT_THAT(kakaoFriends(game()), ElementsAre(AllOf(testing::Field(&Friend::user_id, "1"),
                                                        testing::Field(&Friend::nickname, "Mi")),
                                                  testing::Field(&Friend::user_id, "2")));
    EXPECT_EQ(game().arr.arr_pet.size(), 1);

    wait(1s);
    tap(engine::Vec2{game().W - 90, 305});
    wait(1s);
    EXPECT_THAT(find_all("character/zephra.png"), SizeIs(1)) << "one card each, after two logins";

    // An empty list with a true status is a valid answer: it logs in again and replaces the
    // friends from before.
    deliver(R"({"type": "app_friends", "status": true, "message": "[]"})");
    EXPECT_THAT(logins.back(), EndsWith("friends : "));
    EXPECT_THAT(kakaoFriends(game()), IsEmpty());
}

TEST_F(Bridge, AGuestPlaysUnderTheDeviceIdUntilALogin) {
    start_on_android();
    // Unseen on Android, just above PLAY.
    tap(locate("ready_start.png").box.at(Anchor::top) - engine::Vec2{0, 15});
    wait(400ms);
    choose("btn_check.png");
    choose("ready_start.png");
    EXPECT_THAT(take_events(Kind::bridge), ElementsAre("hide_admob"));
    // The device id is stored where the id of a logged-in user would be, and the guest appears as
    // the only friend.
    EXPECT_EQ(stored_setting("kakao_id"), device().info().id);
    EXPECT_EQ(stored_setting("guest_play"), "true");
    EXPECT_THAT(kakaoFriends(game()), ElementsAre(AllOf(testing::Field(&Friend::user_id, device().info().id),
                                                        testing::Field(&Friend::friend_nickname, "나"))));

    deliver(local_user);
    // This login completes without asking for friends. The log shows the guest's login first and
    // then that of user 7.
    EXPECT_THAT(take_events(Kind::bridge), IsEmpty());
    EXPECT_THAT(logins, ElementsAre(HasSubstr(device().info().id), StartsWith("login : 7 ")));
    EXPECT_EQ(stored_setting("guest_play"), "false");
}

// The prompt above PLAY, at every width and in every language: in sight, its taps its own, PLAY's PLAY's.
TEST_F(Bridge, TheGuestPromptIsSeenAboveStartAndAnswersWhereItIsSeen) {
    setup.options.platform = "iPhone OS";
    for (const int width : {480, 569, 711}) {
        for (const char* locale : {"en_US", "ko_KR", "ja_JP"}) {
            const std::string where = join(width, " ", locale);
            setup.options.screen = {width, 320};
            // The saved language leads the device's from the second start on.
            set_setting("language", locale);
            to_lobby();
            ASSERT_EQ(stored_setting("language"), locale) << where;
            deliver(R"({"name": "local_user", "type": "init"})");

            const std::vector<engine::Thing> things = screen();
            // Things are listed from back to front, so whatever follows the prompt is drawn over
            // it and could take its taps.
            const auto prompt = std::ranges::find(things, std::string("Guest Login"), &engine::Thing::text);
            ASSERT_NE(prompt, things.end()) << where;
            EXPECT_EQ(prompt->alpha, 1) << where;
            EXPECT_TRUE(prompt->box.intersection(locate("ready_start.png").box).empty()) << where;
            for (auto in_front = prompt + 1; in_front != things.end(); ++in_front) {
                EXPECT_TRUE(prompt->box.intersection(in_front->box).empty())
                    << where << ": under " << in_front->image << in_front->text;
            }

            // The question is looked up through the game, so the check works in each of the three
            // languages.
            const std::string guest_question = game()._s("guest_play_question");
            tap(prompt->box.center());
            wait(400ms);
            EXPECT_TRUE(shows(guest_question)) << where;
            choose("btn_cancel.png");
            // With the question cancelled, PLAY still has to do its own work and open the item
            // shop.
            choose("ready_start.png");
            EXPECT_EQ(game().selected_menu, Menu::shop_item) << where;
            // The prompt has left with the start panel, and the shop's tips lie where it was.
            tap(prompt->box.center());
            wait(400ms);
            EXPECT_FALSE(shows(guest_question)) << where;
        }
    }
}

// With no game server, the guest's OK is the login start that saves the settings.
TEST_F(Bridge, AGuestWithNoServerIsSavedAtOnce) {
    setup.options.platform = "iPhone OS";
    setup.options.host = "";
    to_lobby();
    logins.clear();
    deliver(R"({"name": "local_user", "type": "init"})");
    tap("Guest Login");
    wait(400ms);
    tap("btn_check.png");
    EXPECT_EQ(stored_setting("kakao_id"), device().info().id);
    EXPECT_EQ(stored_setting("guest_play"), "true");
    // The guest logs in with an empty list of friends.
    EXPECT_THAT(logins, ElementsAre(join("login : ", device().info().id, " friends : ")));
    EXPECT_FALSE(shows("Guest Login"));
}

TEST_F(Bridge, OnIosOnlyEventsNamedLocalUserAreHeard) {
    setup.options.platform = "iPhone OS";
    to_lobby();
    wait(4s);
    // On Android this event would bring a request for the local user; here it has to go
    // unanswered.
    deliver(R"({"name": "init", "status": "login"})");
    EXPECT_THAT(take_events(Kind::bridge), IsEmpty());
    // An event of this name with the type init means that nobody is logged in, so the guest prompt
    // appears.
    deliver(R"({"name": "local_user", "type": "init"})");
    EXPECT_TRUE(shows("Guest Login"));
    deliver(local_user);
    EXPECT_THAT(take_events(Kind::bridge), ElementsAre("friends"));
}

// In a Korean game, whose texts stand here as they must read.
TEST_F(Bridge, FailuresShowTheirTextAndChangeNothing) {
    setup.options.language = "ko";
    constexpr auto general = "에러가 발생하였습니다.";
    constexpr auto no_friends = "카카오 친구를 불러오는 중 에러가 발생하였습니다.";
    // Some cases differ in small ways. A login status of "true" is a string and not a boolean, so
    // it counts as a failure. A friends message without a status fails although its list is well
    // formed. The text "unsupported device" is recognised without any status. The last event is
    // not an object at all.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "error", "message": "Oops"})", "Oops"},
        {R"({"name": "kakao_error", "status": -17})", "메시지 수신을 차단한 사용자입니다."},
        {R"({"name": "kakao_error", "status": -32, "message": "x"})",
         "1일 초대메시지(30건)을 초과하였습니다."},
        {R"({"name": "kakao_error", "status": -33, "message": "unregisterd user"})",
         "등록되지 않는 사용자입니다."},
        {R"({"name": "kakao_error", "message": "unsupported device"})",
         "메시지 수신을 차단한 사용자입니다. (-14)"},
        {R"({"name": "kakao_error", "status": -99, "message": "x"})",
         "예기치 못한 에러입니다.(x code : -99)"},
        {R"({"name": "kakao_error", "message": ""})", "예기치 못한 에러입니다.()"},
        {R"({"name": "login", "status": "true"})", general},
        {R"({"name": "logout", "message": "Busy"})", "Busy"},
        {R"({"name": "local_user", "message": "{oops"})", general},
        {R"({"name": "local_user", "message": "[]"})", general},
        {R"({"name": "app_friends", "message": "[]"})", no_friends},
        {R"({"name": "app_friends", "status": true, "message": "[3]"})", no_friends},
        {"[1]", general},
    };
    start_on_android();
    for (const auto& [event, text] : cases) {
        deliver(event);
        EXPECT_THAT(texts(), Contains(text)) << event;
        // Each popup is closed before the next event, so a text found later cannot be left over
        // from an earlier case.
        choose("btn_check.png");
    }
    // A cancelled operation, a local user without a message and an unknown name open no popup.
    for (const char* ignored : {R"({"name": "error", "message": "The operation is cancelled."})",
                                R"({"name": "local_user"})", R"({"name": "unheard_of"})"}) {
        deliver(ignored);
        EXPECT_FALSE(shows("btn_check.png")) << ignored;
    }
    // None of the failures may have logged anybody in, sent a request or ended the game.
    EXPECT_THAT(logins, IsEmpty());
    EXPECT_THAT(take_events(Kind::bridge), IsEmpty());
    EXPECT_THAT(take_events(Kind::exit), IsEmpty());
}

TEST_F(Bridge, ALogoutAndAnUnregistrationEndTheGame) {
    setup.options.language = "ko";
    for (const char* kind : {"logout", "unregister"}) {
        // The game ends in each round, so the next kind needs a fresh start.
        start_on_android();
        deliver(join(R"({"status": true, "name": ")", kind, R"("})"));
        // Only the closing sentence is compared, which both kinds share.
        EXPECT_THAT(texts(), Contains(EndsWith("\n게임을 종료합니다.")));
        choose("btn_check.png");
        EXPECT_THAT(take_events(Kind::exit), SizeIs(1));
    }
}

TEST_F(Bridge, ALoginDuringARunWaitsForTheLobby) {
    start_on_android();
    deliver(R"({"name": "login", "status": true})");
    start_run();
    const engine::Node runner = game().runner.run;
    sql("INSERT INTO item (item_id, division, num) VALUES ('bunsin', 'item', 4)");
    deliver(friends);
    // The node from before the login still exists, so the run's scene was not replaced by a new
    // lobby.
    EXPECT_TRUE(runner && game().state.play);
    EXPECT_FALSE(shows("ready_start.png"));

    // Leaving the run through the pause menu brings the lobby, and there the login that was held
    // back takes effect with its four items.
    choose("btn_pause.png");
    choose("btn_main.png");
    wait(2s);
    EXPECT_TRUE(shows("ready_start.png"));
    EXPECT_EQ(game().dataTable.item_num[RunItem::bunsin], 4);
}

TEST_F(Bridge, TheLoginAppliesABoughtMagnetRangeAndOffersTheTutorialOnce) {
    set_player("skill_magnet_range = 7");
    start();
    wait(2500ms);
    // The range comes from the player's stored data and shows as the width of this sprite, 280 at
    // range 7.
    EXPECT_EQ(game().elements.sprite_anti.width(), 280);
    EXPECT_TRUE(shows(game()._s("is_tutorial")));
    // Declining is an answer too, so the second start does not ask again.
    choose("btn_cancel.png");
    start();
    wait(2500ms);
    EXPECT_FALSE(shows(game()._s("is_tutorial")));
}

TEST_F(Bridge, NobodyLoggedInLeavesTheStarsAsTheyAre) {
    // Five stars are used and the timer starts at the present moment, so none has come back yet.
    set_player(join("use_star = 5, start_time = ", setup.now.count()));
    start_on_android();
    deliver(R"({"name": "init", "status": "logout"})");
    // The logout status must not refill the stars, in the count or in the text.
    EXPECT_EQ(game().remain_star, 0);
    EXPECT_EQ(game().elements.txt_star.text(), "0");
}

// As when the first offer was put away unanswered, by the back key's question taking its place.
TEST_F(Bridge, ALaterLoginOffersTheTutorialOnlyWithNoPopupOpen) {
    start_on_android();
    game().dataTable.tutorial = false;
    deliver(R"({"name": "login", "status": true})");
    tap(locate("btn_chracter.png").box.center() - engine::Vec2{25, 0});
    wait(900ms);
    ASSERT_TRUE(game().group.shop_character.showing());
    // A second login completes while the character shop is open, and the offer must not come up
    // over it.
    deliver(friends);
    EXPECT_FALSE(shows(game()._s("is_tutorial")));

    choose("btn_exit.png");
    // With the shop closed, the same event brings the offer, and accepting it starts the tutorial.
    deliver(friends);
    choose("btn_check.png");
    EXPECT_TRUE(game().gameVars.tutorial);
    // The shade behind popups must not stay over the tutorial.
    EXPECT_FALSE(game().elements.gray_bg_2.showing());
}

}  // namespace
}  // namespace zephra
