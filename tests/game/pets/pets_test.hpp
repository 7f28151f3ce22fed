#pragma once

#include "support/game_test.hpp"

namespace zephra {

using testing::SizeIs;

class PetsTest : public support::GameTest {
protected:
    void open_gacha() { choose("menu/ninjamon.png"); }

    void open_pet_select() {
        tap(engine::Vec2{game().W - 30, 300});
        wait(900ms);
    }

    void open_collection() {
        open_gacha();
        choose("btn/collection.png");
    }

    double gold() { return stored("SELECT gold FROM user"); }
    double gems() { return stored("SELECT gem FROM user"); }

    // "3/8", or empty for a pet that is not stored.
    std::string stored_levels(Pet id) {
        return stored_text(
            join("SELECT level || '/' || max_level FROM item WHERE item_id = '", text_of(id), "'"));
    }

    // Nothing lies over the lobby any more, and its buttons answer.
    void expect_free_touch() {
        wait(800ms);
        EXPECT_FALSE(shows("wide_mask.png") || shows("detail.png") || shows("ninmon/card.png"));
        choose("menu/mission.png");
        EXPECT_EQ(game().selected_menu, Menu::mission);
    }
};

}  // namespace zephra
