/*
 * Asks the game server for a reward and shows the player the outcome. Each public call picks a
 * `Request`, and `serverReq` posts the player's id to its path. When the answer comes,
 * `take_reply` either shows why nothing was granted or sets the wallet and shows the reward. Only
 * a granted reward leads on to the caller's callback.
 */
#include "game/social/game_server.hpp"

#include <utility>

#include "app/wallet.hpp"
#include "game/social/server_reply.hpp"
#include "ui/dialog.hpp"

namespace zephra {

namespace {

struct Request {
    const char* path;
    const char* transport_error;  // the key of the text for when no reply comes, or one with an HTTP error
    std::string (*title)(const Game& game, const ServerReply& reply);
};

constexpr Request share_kakaostory{
    "share_kakaostory",
    "error_network",
    [](const Game& game, const ServerReply&) { return game._s("kakao_story_reward"); },
};

constexpr Request review_check{
    "review_check",
    "error_unexpected",
    [](const Game& game, const ServerReply& reply) { return game._s("mission_complete", reply.name); },
};

// Whether the reward was granted.
bool take_reply(Game& game, const Request& request, const engine::HttpReply& http) {
    const auto refuse = [&](std::string text) {
        dialog(game, {.text = std::move(text)});
        return false;
    };
    if (!http.ok()) return refuse(game._s(request.transport_error));
    const auto reply = parse_server_reply(http.body);
    if (!reply) return refuse(game._s("error_unexpected"));
    // A refusal is shown in the server's own words; when it brings none, the general error text
    // stands in.
    if (!reply->ok) return refuse(reply->error_msg.empty() ? game._s("error_unexpected") : reply->error_msg);

    // These are whole balances, so the reward is not added to them here; it only goes to the
    // dialog.
    set_wallet(game, reply->remain_gold, reply->remain_gem);
    dialog(
        game,
        {.kind = DialogKind::mission_complete, .text = request.title(game, *reply), .reward = reply->reward});
    return true;
}

void serverReq(Game& game, const Request& request, std::function<void()> on_granted) {
    if (game.dataTable.host.empty()) return dialog(game, {.text = game._s(request.transport_error)});
    // `request` is captured by reference and read when the reply comes, which may be after this
    // call has returned, so it has to be a lasting constant like the two above, not a local.
    game.engine.http.post(join("https://", game.dataTable.host, ":", game.options.port, "/", request.path),
                          "kakao_id=" + urlencode(game.dataTable.kakao_id),
                          [&game, &request, then = std::move(on_granted)](const engine::HttpReply& reply) {
                              if (take_reply(game, request, reply) && then) then();
                          });
}

}  // namespace

void request_story_reward(Game& game) {
    serverReq(game, share_kakaostory, {});
}

void request_review_reward(Game& game, std::function<void()> on_granted) {
    const auto& page =
        game.device.info().is_android() ? game.options.android_store_url : game.options.ios_store_url;
    if (!page.empty()) game.device.open_url(page);
    serverReq(game, review_check, std::move(on_granted));
}

}  // namespace zephra
