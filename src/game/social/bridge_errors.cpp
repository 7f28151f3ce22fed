/*
 * Turns a platform error into a text for the player by walking a fixed table: the first row that
 * matches by status or by exact message wins, and anything else gets the unknown-error text with
 * its details.
 */
#include "game/social/bridge_errors.hpp"

namespace zephra {

namespace {

struct KnownError {
    int status;
    std::string_view message;  // that means the same; may be empty
    std::string_view key;
};

constexpr KnownError known_errors[] = {
    {-16, "message block_user", "kakao_error_blocked"},
    {-16, "Receiver blocked messages", "kakao_error_blocked"},
    {-17, "Invite message blocked", "kakao_error_blocked"},
    {-13, "unregisterd user", "kakao_error_unregistered"},
    {-14, "unsupported device", "kakao_error_unsupported_device"},
    {-31, "exceed invite chat limit", "kakao_error_invite_chat_limit"},
    {-32, "exceed invite limit", "kakao_error_invite_limit"},
    {-33, "", "kakao_error_invite_refused"},
};

}  // namespace

std::string kakao_error_text(const App& app, std::optional<double> status, std::string_view message) {
    for (const KnownError& error : known_errors) {
        // An absent status equals no row. The check for an empty message keeps an error without
        // one from matching the -33 row, whose message is empty too.
        if (status == error.status || (!message.empty() && message == error.message))
            return app._s(error.key);
    }
    return app._s("kakao_error_unknown", join(message, status ? join(" code : ", *status) : ""));
}

}  // namespace zephra
