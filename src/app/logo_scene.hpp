// The splash, and the title that covers the game scene until the login is through.
#pragma once

#include "app/app.hpp"

namespace zephra {

inline constexpr const char* logo_scene_name = "kelvaro";
inline constexpr const char* game_scene_name = "game";

void add_logo_scene(App& app);

enum class Loading {
    busy,      // the indicator fades in
    kakao,     // the indicator fades out and the title stays
    complete,  // both fade out
};

void loading(App& app, Loading mode);

}  // namespace zephra
