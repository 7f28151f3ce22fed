// Buttons in the game's look.
#pragma once

#include <string>
#include <string_view>

#include "app/app.hpp"

namespace zephra {

// The picture NAME.png, with NAME_pressed.png while it is held.
engine::Button add_button(engine::Group parent, const std::string& path, engine::ButtonOptions options);

// The same for a picture that differs by language.
engine::Button add_button(const App& app, engine::Group parent, std::string_view key,
                          engine::ButtonOptions options);

}  // namespace zephra
