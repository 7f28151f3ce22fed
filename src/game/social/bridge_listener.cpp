/*
 * Receives the social platform's events as JSON and answers them with dialogs, server requests or
 * further bridge calls. listener2() parses an event, finds its handler by kind and, unless the
 * handler is marked at_once, runs it a little later. Signing in is a chain of such events: init or
 * login asks for local_user, whose handler either connects to the server or asks for the friends,
 * and on_app_friends() then logs in with their ids. start_bridge() sets this going.
 */
#include "game/social/bridge_listener.hpp"

#include <algorithm>
#include <utility>

#include "app/logo_scene.hpp"
#include "app/storage/settings_file.hpp"
#include "game/run/stars.hpp"
#include "game/social/bridge_errors.hpp"
#include "game/social/game_server.hpp"
#include "game/social/json_fields.hpp"
#include "game/social/login.hpp"
#include "ui/dialog.hpp"

namespace zephra {

namespace {

constexpr auto init_delay = 3000ms;
constexpr auto event_delay = 100ms;

struct BridgeEvent {
    Json fields;

    std::string name() const { return text_field(fields, "name").value_or(""); }
    // An event without a type is known by its name: a bare name of init gives the kind init, while
    // a type of login wins over a name of local_user.
    std::string kind() const { return text_field(fields, "type").value_or(name()); }
    std::optional<std::string> message() const { return text_field(fields, "message"); }
    // Only a JSON true counts. The field's form depends on the event: on_init() compares it with
    // the text login, and on_kakao_error() reads it as a number.
    bool succeeded() const { return fields.contains("status") && fields["status"] == true; }
};

void report_failure(Game& game, const BridgeEvent& event) {
    dialog(game, {.text = event.message().value_or(game._s("error_general"))});
}

void on_error(Game& game, const BridgeEvent& event) {
    // A cancelled operation needs no dialog. An event without a message differs from this text, so
    // it is reported, with the general error.
    if (event.message() != "The operation is cancelled.") report_failure(game, event);
}

void on_kakao_error(Game& game, const BridgeEvent& event) {
    dialog(game, {.text = kakao_error_text(game, number_field(event.fields, "status"),
                                           event.message().value_or(""))});
}

void on_init(Game& game, const BridgeEvent& event) {
    // A player who is already signed in skips the guest prompt, and this path leaves the loading
    // state as it is.
    if (text_field(event.fields, "status") == "login") return game.device.bridge()->call("local_user");
    loading(game, Loading::complete);
    show_guest_prompt(game, true);
    // Counted from the player row, as a login counts them: a bare five would show stars that START cannot
    // spend.
    refresh_stars(game);
}

void on_login(Game& game, const BridgeEvent& event) {
    if (!event.succeeded()) return report_failure(game, event);
    show_guest_prompt(game, false);
    game.device.bridge()->call("local_user");
}

void say_goodbye(Game& game, const BridgeEvent& event, std::string text) {
    if (!event.succeeded()) return report_failure(game, event);
    dialog(game, {.text = std::move(text), .on_ok = [&game] { game.device.exit(); }});
}

void on_logout(Game& game, const BridgeEvent& event) {
    say_goodbye(game, event, game._s("kakao_logout"));
}

void on_unregister(Game& game, const BridgeEvent& event) {
    say_goodbye(game, event, game._s("kakao_unregister"));
}

void on_local_user(Game& game, const BridgeEvent& event) {
    const auto message = event.message();
    if (!message) return;
    // The message is itself JSON text, so it needs a parse of its own. An event with no message is
    // ignored, but a message without a user_id is reported.
    const auto user_id = text_field(parse_json(*message), "user_id");
    if (!user_id) return dialog(game, {.text = game._s("error_general")});

    // Without a known host, or after guest play, the server connection comes first. Clearing
    // guest_play lets a later local_user event go on to the friends once a host is stored.
    if (game.dataTable.host.empty() || game.dataTable.guest_play == true) {
        connect_server(game, *user_id);
        game.dataTable.guest_play = false;
        saveData(game);
    } else {
        loading(game, Loading::kakao);
        game.device.bridge()->call("friends", "app_friends");
    }
}

// Absent unless the message lists friends that all have an id.
std::optional<std::vector<Friend>> decode_friends(const std::string& message) {
    const Json rows = parse_json(message);
    if (!rows.is_array()) return std::nullopt;
    std::vector<Friend> friends;
    for (const Json& row : rows) {
        const auto id = text_field(row, "user_id");
        if (!id) return std::nullopt;
        friends.push_back({.user_id = *id,
                           .nickname = text_field(row, "nickname").value_or(""),
                           .profile_image_url = text_field(row, "profile_image_url").value_or(""),
                           .message_blocked = row.value("message_blocked", Json(false)) == true});
    }
    return friends;
}

std::string joined_ids(const std::vector<Friend>& friends) {
    std::string ids;
    for (const Friend& row : friends) ids += ids.empty() ? row.user_id : "," + row.user_id;
    return ids;
}

void on_app_friends(Game& game, const BridgeEvent& event) {
    loading(game, Loading::complete);
    auto friends = decode_friends(event.message().value_or(""));
    if (!event.succeeded() || !friends) return dialog(game, {.text = game._s("kakao_friends_error")});
    set_friends(game, std::move(*friends));
    // The decoded list was moved away above, so the ids are read back from the stored friends.
    connect_login(game, game.dataTable.kakao_id, joined_ids(kakaoFriends(game)));
}

void on_story_post(Game& game, const BridgeEvent&) {
    request_story_reward(game);
}

struct Handler {
    std::string_view kind;
    void (*handle)(Game& game, const BridgeEvent& event);
    // Runs inside the listener call instead of event_delay later.
    bool at_once = false;
};

constexpr Handler handlers[] = {
    {"error", on_error},
    {"kakao_error", on_kakao_error},
    {"init", on_init},
    {"login", on_login},
    {"logout", on_logout},
    {"unregister", on_unregister},
    {"local_user", on_local_user},
    {"app_friends", on_app_friends, true},
    {"send_kakaostory", on_story_post},
};

void listener2(Game& game, const std::string& json) {
    const BridgeEvent event{.fields = parse_json(json)};
    if (!event.fields.is_object()) return dialog(game, {.text = game._s("error_general")});
    // The iOS shell sends every kind of event under this one name.
    if (game.device.info().is_ios() && event.name() != "local_user") return;

    const auto handler = std::ranges::find(handlers, event.kind(), &Handler::kind);
    if (handler == std::end(handlers)) return;
    if (handler->at_once) return handler->handle(game, event);
    // The callback outlives this call, so it takes its own copy of the event; handler points into
    // the static table and stays valid.
    game.timers.after(event_delay, [&game, event, handler] { handler->handle(game, event); });
}

void listen(Game& game) {
    game.device.bridge()->listen([&game](const std::string& json) { listener2(game, json); });
}

}  // namespace

void start_bridge(Game& game) {
    // iOS listens at once and sends no init. Android waits, then registers before it calls init,
    // so that the answer finds a listener. Other platforms do neither.
    if (game.device.info().is_ios()) listen(game);
    if (!game.device.info().is_android()) return;
    game.timers.after(init_delay, [&game] {
        listen(game);
        game.device.bridge()->call("init");
    });
}

}  // namespace zephra
