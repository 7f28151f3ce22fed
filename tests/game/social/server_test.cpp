/*
 * Checks what the player sees and what the wallet holds after the game has asked its server for a
 * reward. A test sets how the loopback server will behave, starts the request by a bridge event or
 * a direct call, and lets time pass before it looks. Options have to be set before to_lobby().
 * Failures share one check, which also closes the dialog so that the next request can follow in
 * the same game.
 */
#include "game/social/game_server.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace zephra {
namespace {

using namespace testing;
using support::LoopbackServer;

constexpr auto network_error = "네트워크 에러가 발생하였습니다.";
constexpr auto unexpected_error = "예기치 못한 에러가 발생하였습니다. 다시 시도해 주십시오.";

class GameServer : public support::GameTest {
protected:
    // A Korean game, whose texts stand here as they must read.
    GameServer() {
        setup.options.language = "ko";
        setup.options.platform = "iPhone OS";
        setup.options.host = LoopbackServer::host;
        setup.options.port = server.port();
        setup.options.ca_file = server.ca_file();
    }

    void post_story() { bridge(R"({"name": "local_user", "type": "send_kakaostory"})"); }

    // Holds only while nothing has been granted in the test, since it expects the wallet of a new
    // player: 1000 gold and 10 gems, read as the one string "1000 10".
    void expect_refusal(const std::string& text) {
        wait(500ms);
        EXPECT_THAT(texts(), Contains(text));
        EXPECT_EQ(stored_text("SELECT gold || ' ' || gem FROM user"), "1000 10");
        EXPECT_TRUE(shows("1000"));
        choose("btn_check.png");
    }

    LoopbackServer server{LoopbackServer::Security::tls};
};

TEST_F(GameServer, AGrantedRewardIsShownAndStored) {
    set_setting("kakao_id", "나 1");
    to_lobby();
    server.answer(200,
                  R"({"status": "ok", "remain_gem": "25", "remain_gold": 4321, "reward_type": "character",
                           "reward_item_id": "../../title", "reward": 1})");
    post_story();
    wait(500ms);
    ASSERT_EQ(server.posts().size(), 1);
    EXPECT_EQ(server.posts()[0].path, "/share_kakaostory");
    // Form encoding: the syllable's three UTF-8 bytes are EB 82 98, and the space turns into a
    // plus.
    EXPECT_EQ(server.posts()[0].body, "kakao_id=%EB%82%98+1");
    EXPECT_THAT(texts(), IsSupersetOf({"카카오스토리 이벤트 완료!", "25", "4321"}));
    EXPECT_FALSE(shows("../")) << "a character that the game does not know has no picture";
    to_lobby();
    EXPECT_THAT(texts(), IsSupersetOf({"25", "4321"}));
}

TEST_F(GameServer, TheReviewOpensTheStoreAndNamesTheMission) {
    setup.options.ios_store_url = "https://store.test/review";
    to_lobby();
    int granted = 0;
    // The failure comes first, because the grant after it changes the wallet that expect_refusal()
    // compares. The count of 1 after both requests shows that a failure does not call back.
    server.answer(500, "");
    request_review_reward(game(), [&] { ++granted; });
    expect_refusal(unexpected_error);

    server.answer(200, R"({"status": "ok", "remain_gem": 15, "remain_gold": 0, "name": "%s%n"})");
    request_review_reward(game(), [&] { ++granted; });
    wait(500ms);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(server.posts().back().path, "/review_check");
    EXPECT_THAT(texts(), Contains(HasSubstr("%s%n")));
    // Two requests, two visits: the store opens for the refused one as well.
    EXPECT_THAT(take_events(harness::Event::Kind::url), AllOf(SizeIs(2), Each("https://store.test/review")));
}

TEST_F(GameServer, ABadReplyLeavesTheWalletAlone) {
    // A refusal shows the server's own words, and a 500 outweighs a body that would grant. The
    // other bodies fail as a whole, even where one amount is good; 1e999 is beyond the range of a
    // double.
    const struct {
        int status;
        const char* body;
        const char* text;
    } cases[] = {
        {200, R"({"status": "no", "error_msg": "Already rewarded"})", "Already rewarded"},
        {500, R"({"status": "ok", "remain_gem": 1, "remain_gold": 1})", network_error},
        {200, "<html>", unexpected_error},
        {200, "[]", unexpected_error},
        {200, R"({"status": "ok", "remain_gem": 1})", unexpected_error},
        {200, R"({"status": "ok", "remain_gem": -1, "remain_gold": 1})", unexpected_error},
        {200, R"({"status": "ok", "remain_gem": 1, "remain_gold": "inf"})", unexpected_error},
        {200, R"({"status": "ok", "remain_gem": 1, "remain_gold": 1e999})", unexpected_error},
    };
    to_lobby();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        server.answer(each.status, each.body);
        post_story();
        expect_refusal(each.text);
    }
    server.drop_connections();
    post_story();
    expect_refusal(network_error);
}

TEST_F(GameServer, FramesGoOnWhileAServerNeverAnswers) {
    setup.http_timeout = 1500ms;
    to_lobby();
    server.never_answer();
    post_story();
    // These frames have to pass before the timeout does, as no error may show yet.
    for (int frame = 0; frame < 30; ++frame) step();
    EXPECT_THAT(take_events(harness::Event::Kind::http), SizeIs(1));
    EXPECT_FALSE(shows(network_error));
    expect_refusal(network_error);
}

TEST_F(GameServer, AnUntrustedServerAndNoServerAreTransportFailures) {
    const LoopbackServer stranger{LoopbackServer::Security::tls};
    // The game now trusts only the stranger's CA, so the handshake with the real server fails
    // before a request is sent, and its list of posts stays empty.
    setup.options.ca_file = stranger.ca_file();
    for (const char* host : {LoopbackServer::host, ""}) {
        setup.options.host = host;
        to_lobby();
        post_story();
        expect_refusal(network_error);
    }
    EXPECT_THAT(server.posts(), IsEmpty());
}

}  // namespace
}  // namespace zephra
