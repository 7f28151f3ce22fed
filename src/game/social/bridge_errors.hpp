// The player's texts for the social platform's errors.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zephra {

std::string kakao_error_text(std::optional<double> status, std::string_view message);

}  // namespace zephra
