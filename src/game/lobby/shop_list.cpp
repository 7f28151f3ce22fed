/*
 * Lays offers out in a grid and moves the highlight between them. The list of frames is the shared
 * state: its length decides where the next cell goes, and its order gives the index by which a
 * cell is selected. Making a cell does not highlight it, so cells are added first and one is
 * selected afterwards.
 */
#include "game/lobby/shop_list.hpp"

#include <utility>

#include "app/audio.hpp"
#include "app/storage/settings_file.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/skill_shop.hpp"

namespace zephra {

namespace {

constexpr const char* plain_frame = "images/ui_png/ready_skill/ready_won1.png";
constexpr const char* selected_frame = "images/ui_png/ready_skill/ready_won2.png";

}  // namespace

engine::Group make_shop_cell(Game& game, ShopList& list, const std::string& icon, const std::string& name,
                             std::function<void()> on_tap) {
    const auto [per_row, step] = list.grid;
    // Cells fill row by row: with three per row, the fifth finds four frames and lands in column
    // 1, row 1.
    const std::size_t column = list.frames.size() % per_row;
    const std::size_t row = list.frames.size() / per_row;
    const auto cell = list.view.add_group({.x = column * step.x, .y = row * step.y});
    list.frames.push_back(add_picture(cell, plain_frame));
    cell.add_image(icon, {.x = 25, .y = 25, .width = 50, .height = 50});
    cell.add_text(name, {.x = 27, .y = 55, .size = 10, .anchor = Anchor::top, .max_width = step.x - 4});
    cell.on_tap([&game, select = std::move(on_tap)] {
        play_sound(game, game.snd.click_2);
        select();
    });
    return cell;
}

void select_shop_entry(Game& game, ShopList& list, std::size_t index) {
    end_magnet_preview(game);
    // Reset before the new frame is set, so that selecting the current entry again leaves it
    // highlighted.
    list.frames.at(list.selected).set_picture(plain_frame);
    list.frames.at(index).set_picture(selected_frame);
    list.selected = index;
    // Later, so that settings that cannot be written do not keep the shop from opening.
    game.timers.next_frame([&game] { saveData(game); });
}

}  // namespace zephra
