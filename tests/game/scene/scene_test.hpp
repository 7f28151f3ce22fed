#pragma once

#include "support/game_test.hpp"

namespace zephra {

class SceneTest : public support::GameTest {
protected:
    // Returns with the lobby settled, on a screen that many units wide.
    void enter(int width = 569, bool mirrored = false) {
        setup.options.screen = {width, 320};
        set_setting("reverse", mirrored ? "true" : "false");
        to_lobby();
        take_events();
    }

    int times_heard(const engine::Sound& sound) {
        return std::ranges::count(take_events(harness::Event::Kind::sound), sound.path);
    }
};

}  // namespace zephra
