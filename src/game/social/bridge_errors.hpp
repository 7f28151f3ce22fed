// The player's texts for the social platform's errors.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace zephra {

std::string kakao_error_text(const App& app, std::optional<double> status, std::string_view message);

}  // namespace zephra
