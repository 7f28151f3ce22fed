// The messages that the game once showed only in Korean, as a player of each language meets them.
#include "app/start_up.hpp"
#include "engine/text/utf8.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"
#include "support/test_maps.hpp"
#include "ui/dialog.hpp"

namespace zephra {
namespace {

using namespace testing;
using support::LoopbackServer;

// One Hangul character is enough: a composed syllable (U+AC00 to U+D7A3), a jamo (U+1100 to
// U+11FF) or a compatibility jamo (U+3130 to U+318F). Kana and kanji lie outside these ranges, so
// Japanese text counts as not Korean, and so does empty text.
bool is_korean(std::string_view text) {
    while (!text.empty()) {
        const char32_t c = engine::take_character(text);
        if ((c >= 0xac00 && c <= 0xd7a3) || (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f))
            return true;
    }
    return false;
}

// Runs the game against a TLS server on this machine. The members are built before the
// constructor's body, so the port and the CA file are known when the options take them.
class InEveryLanguage : public support::GameTest {
protected:
    InEveryLanguage() {
        setup.options.host = LoopbackServer::host;
        setup.options.port = server.port();
        setup.options.ca_file = server.ca_file();
    }

    void on(const char* platform) {
        setup.options.platform = platform;
        to_lobby();
    }

    // The stand-in answers `init` with nobody logged in, after 3 s.
    void deliver(const std::string& event) {
        if (setup.options.platform == "Android") wait(3500ms);
        bridge(event);
        wait(500ms);
    }

    // The reply is queued before the event that makes the game post, so the server has it ready.
    // With iPhone OS as the platform, deliver() skips its long wait.
    void post_story(int status, std::string reply) {
        server.answer(status, std::move(reply));
        on("iPhone OS");
        deliver(R"({"name": "local_user", "type": "send_kakaostory"})");
    }

    LoopbackServer server{LoopbackServer::Security::tls};
    support::TestMaps maps{setup};
};

// One way to bring up a message, and the words expected then. meet() goes through the lobby
// itself, so a row need not close the dialog that it opened.
struct Message {
    const char* where;
    std::function<void()> meet;
    const char* korean;
    // What the other languages show: their text of the key, filled with the argument, then the suffix.
    const char* key;
    const char* argument = nullptr;
    const char* suffix = "";
};

TEST_F(InEveryLanguage, AKoreanGameKeepsItsWordsAndTheOthersReadTheirOwn) {
    // The returned function holds its own copy of the event, because it runs in the loops below,
    // after the argument is gone.
    const auto on_android = [this](const std::string& event) {
        return [this, event] {
            on("Android");
            deliver(event);
        };
    };
    const auto kakao_error = [&](const char* fields) {
        return on_android(join(R"({"name": "kakao_error", )", fields, "}"));
    };
    const Message messages[] = {
        {"the guest question",
         [this] {
             on("iPhone OS");
             deliver(R"({"name": "local_user", "type": "init"})");
             tap("Guest Login");
             wait(400ms);
         },
         "카카오 로그인을 하면 친구들과 함께\n게임을 즐길 수 있습니다.\n게스트 모드로 플레이하시겠습니까?",
         "guest_play_question"},
        {"a broken map",
         [this] {
             // The lobby's map is gone only while the message comes up. A flat one is put in its
             // place at the end, because the rows after this go through the lobby too.
             maps.remove(Stage::lobby());
             to_lobby();
             wait(1s);
             maps.set(Stage::lobby(), support::TestMap::flat());
         },
         "예기치 못한 에러가 발생하였습니다. 다시 시도해 주십시오. #nil", "error_unexpected", nullptr,
         " #nil"},
        {"a failed login", on_android(R"({"name": "login", "status": false})"), "에러가 발생하였습니다.",
         "error_general"},
        {"no friends", on_android(R"({"name": "app_friends", "message": "[]"})"),
         "카카오 친구를 불러오는 중 에러가 발생하였습니다.", "kakao_friends_error"},
        {"a logout", on_android(R"({"name": "logout", "status": true})"),
         "카카오톡에서 로그아웃 되었습니다.\n게임을 종료합니다.", "kakao_logout"},
        {"an unregistration", on_android(R"({"name": "unregister", "status": true})"),
         "탈퇴가 완료되었습니다.\n게임을 종료합니다.", "kakao_unregister"},
        {"-16", kakao_error(R"("status": -16)"), "메시지 수신을 차단한 사용자입니다.", "kakao_error_blocked"},
        {"-13", kakao_error(R"("status": -13)"), "등록되지 않는 사용자입니다.", "kakao_error_unregistered"},
        {"-14", kakao_error(R"("message": "unsupported device")"), "메시지 수신을 차단한 사용자입니다. (-14)",
         "kakao_error_unsupported_device"},
        {"-31", kakao_error(R"("status": -31)"), "초대메시지를 보낼 수 없는 사용자입니다.",
         "kakao_error_invite_chat_limit"},
        {"-32", kakao_error(R"("status": -32)"), "1일 초대메시지(30건)을 초과하였습니다.",
         "kakao_error_invite_limit"},
        {"-33", kakao_error(R"("status": -33)"), "초대메시지를 보낼 수 없는 사용자입니다. (-33)",
         "kakao_error_invite_refused"},
        {"-99", kakao_error(R"("status": -99, "message": "x")"), "예기치 못한 에러입니다.(x code : -99)",
         "kakao_error_unknown", "x code : -99"},
        {"a server that fails", [this] { post_story(500, ""); }, "네트워크 에러가 발생하였습니다.",
         "error_network"},
        {"a reply that is no JSON", [this] { post_story(200, "<html>"); },
         "예기치 못한 에러가 발생하였습니다. 다시 시도해 주십시오.", "error_unexpected"},
        {"a granted story post",
         [this] {
             post_story(200, R"({"status": "ok", "remain_gem": 1, "remain_gold": 2, "reward_type": "gold",
                                      "reward": 3})");
         },
         "카카오스토리 이벤트 완료!", "kakao_story_reward"},
    };
    for (const Locale language : all_ids<Locale>) {
        for (const Message& message : messages) {
            const std::string where = join(text_of(language), ", ", message.where);
            // Stored before meet() enters the lobby, so that the game there speaks this language.
            set_setting("language", text_of(language));
            message.meet();
            ASSERT_TRUE(is_dialog_open(game())) << where;
            if (language == Locale::ko_KR) {
                EXPECT_TRUE(shows(message.korean)) << where;
            } else {
                // The -99 row fills its text with "x code : -99"; a row without an argument looks
                // up the bare key. The broken map's row then adds " #nil".
                const std::string text =
                    message.argument ? game()._s(message.key, message.argument) : game()._s(message.key);
                EXPECT_TRUE(shows(join(text, message.suffix))) << where;
                // Looks at each text on the screen, not just the dialog's. The check above takes
                // its words from the game's own lookup, so a lookup that gave Korean would pass
                // there and fail here.
                EXPECT_THAT(texts(), Each(ResultOf(is_korean, false))) << where;
            }
        }
    }
}

TEST_F(InEveryLanguage, TheErrorAlertsButtonIsThePlayersWord) {
    const std::pair<Locale, const char*> languages[] = {
        {Locale::ko_KR, "확인"}, {Locale::en_US, "OK"}, {Locale::ja_JP, "OK"}};
    for (const auto& [language, button] : languages) {
        set_setting("language", text_of(language));
        to_lobby();
        // Thrown from a timer, the fault arises while the game runs its frames, not in the test's
        // own body, and has to end as an alert.
        game().timers.after(0ms, [] { throw std::runtime_error{"a fault"}; });
        wait(50ms);
        ASSERT_TRUE(device().open_alert()) << text_of(language);
        EXPECT_EQ(device().open_alert()->title, "Zephra ninja");
        EXPECT_THAT(device().open_alert()->buttons, ElementsAre(button)) << text_of(language);
        EXPECT_EQ(alert_ok(text_of(language).substr(0, 2)), button) << "the word before the texts are read";
        EXPECT_THAT(take_errors(), ElementsAre("a fault"));
    }
}

}  // namespace
}  // namespace zephra
