// A grid of offers, one of which is selected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/game.hpp"

namespace zephra {

struct ShopGrid {
    std::size_t per_row = 1;
    engine::Vec2 step;
};

struct ShopList {
    engine::Group view;
    ShopGrid grid;
    std::vector<engine::Image> frames;
    std::size_t selected = 0;
};

// Appends a cell and returns it, with its origin at its frame's top left corner. A tap clicks and then calls
// `on_tap`; selecting the cell is that handler's part.
engine::Group make_shop_cell(Game& game, ShopList& list, const std::string& icon, const std::string& name,
                             std::function<void()> on_tap);

// Moves the highlight, ends the skill shop's preview and saves the settings.
void select_shop_entry(Game& game, ShopList& list, std::size_t index);

}  // namespace zephra
