#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Splits a text at its line breaks, and wherever a line would no longer fit: at spaces, between Japanese
// characters, and inside a word only when that is too long for a line of its own.
std::vector<std::string_view> wrap(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace engine
