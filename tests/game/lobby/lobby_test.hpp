#pragma once

#include "support/game_test.hpp"

namespace zephra {

class LobbyTest : public support::GameTest {
protected:
    void tap_counter(engine::Text counter) {
        tap(counter.screen_bounds().center());
        wait(350ms);
    }

    void open_characters() {
        tap({game().W - 90, 305});
        wait(900ms);
    }

    // Drags the strip until the card is well in view, and returns the middle of its name.
    engine::Vec2 find_card(std::string_view name) {
        const double middle = game().W / 2;
        const auto in_view = [&] { return shows(name) && locate(name).box.center().x < middle + 180; };
        for (int drags = 0; drags < 8 && !in_view(); ++drags) drag({middle, 100}, {middle - 135, 100});
        return locate(name).box.center();
    }

    void tap_card_button(std::string_view name) {
        tap(find_card(name) + engine::Vec2{0, 68});
        wait(350ms);
    }

    // Nothing is left over the lobby: PLAY opens the item shop.
    void expect_free_lobby() {
        choose("ready_start.png");
        EXPECT_TRUE(shows("start_btn.png"));
    }
};

}  // namespace zephra
