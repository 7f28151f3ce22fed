// Usage hits: posted at once, never queued or retried. With no analytics host none is sent.
#pragma once

#include <optional>
#include <string_view>

#include "app/app.hpp"

namespace zephra {

void gaEvent(App& app, std::string_view category, std::string_view action,
             std::optional<std::string_view> label = std::nullopt, std::optional<int> value = std::nullopt);

void gaScreen(App& app, std::string_view screen);

void send_start_up_hit(App& app);

}  // namespace zephra
