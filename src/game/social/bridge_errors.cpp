#include "game/social/bridge_errors.hpp"

#include "app/text.hpp"

namespace zephra {

namespace {

struct KnownError {
    int status;
    std::string_view message;  // that means the same; may be empty
    std::string_view text;
};

constexpr std::string_view blocked = "메시지 수신을 차단한 사용자입니다.";

constexpr KnownError known_errors[] = {
    {-16, "message block_user", blocked},
    {-16, "Receiver blocked messages", blocked},
    {-17, "Invite message blocked", blocked},
    {-13, "unregisterd user", "등록되지 않는 사용자입니다."},
    {-14, "unsupported device", "메시지 수신을 차단한 사용자입니다. (-14)"},
    {-31, "exceed invite chat limit", "초대메시지를 보낼 수 없는 사용자입니다."},
    {-32, "exceed invite limit", "1일 초대메시지(30건)을 초과하였습니다."},
    {-33, "", "초대메시지를 보낼 수 없는 사용자입니다. (-33)"},
};

}  // namespace

std::string kakao_error_text(std::optional<double> status, std::string_view message) {
    for (const KnownError& error : known_errors) {
        if (status == error.status || (!message.empty() && message == error.message))
            return std::string(error.text);
    }
    return join("예기치 못한 에러입니다.(", message, status ? join(" code : ", *status) : "", ")");
}

}  // namespace zephra
