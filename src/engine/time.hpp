#pragma once

#include <chrono>

namespace engine {

using Millis = std::chrono::duration<double, std::milli>;

}  // namespace engine
