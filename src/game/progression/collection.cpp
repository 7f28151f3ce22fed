/*
 * Builds a scrolling grid with one cell for each pet id and repaints it from the owned pets
 * whenever the book is shown. create_collection has to run before a fill, because fill_collection
 * clears and refills the group that it stores in game.collection. A cell's look depends solely on
 * whether find_pet finds the id in game.arr.arr_pet.
 */
#include "game/progression/collection.hpp"

#include <cstdlib>

#include "game/lobby/panel.hpp"
#include "game/progression/card_detail.hpp"
#include "game/progression/gacha_panel.hpp"
#include "game/progression/owned_pets.hpp"
#include "game/progression/pet_card.hpp"
#include "game/progression/pet_texts.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"
#include "ui/modal.hpp"

namespace zephra {

struct Collection {
    engine::ScrollView dogam_view;
    engine::Group cells;
};

namespace {

constexpr int columns = 4;
constexpr engine::Vec2 pitch{110, 120};
// Smaller than the pitch by 4 each way, so tap areas of neighbours do not touch. The fourth column
// ends at 3 * 110 + 106 = 436, just inside the view's width of 438.
constexpr engine::Rect cell_area{0, 0, 106, 116};

struct CellLook {
    const char* background;
    engine::Color picture;
    engine::Color name;
    engine::Color summary;
};

constexpr CellLook lit{"images/ui_png/ninmon/dogam_on.png", engine::white, color::yellow, {25, 95, 31}};
constexpr CellLook unlit{"images/ui_png/ninmon/dogam_off.png", {175, 185, 170}, {82, 111, 55}, {32, 44, 22}};

void fill_cell(Game& game, engine::Group cell, Pet id) {
    // Both arms are constants of one type, so the reference binds to one of them and not to a
    // temporary.
    const CellLook& look = find_pet(game.arr.arr_pet, id) ? lit : unlit;
    cell.add_image(look.background, {.anchor = Anchor::top_left});
    add_portrait(cell, id, {.picture = {53, 39}, .badge = {16, 16}}).set_tint(look.picture);
    cell.add_text(pet_name(game, id), {.x = 53, .y = 81, .size = 12, .color = look.name, .max_width = 88});
    cell.add_text(get_card(game, id).point,
                  {.x = 53, .y = 102, .size = 10, .color = look.summary, .max_width = 96});
    add_detail_tap(game, cell, cell_area, id);
}

void show_collection(Game& game) {
    if (game.state.block_touch) return;
    showModal(game, game.group.dogam);
    fill_collection(game);
    // The view outlives each fill, so the book is sent back to the top and does not depend on
    // where it was last scrolled.
    game.collection->dogam_view.scroll_to(0);
}

void close_collection(Game& game) {
    hideModal(game, game.group.dogam);
    // If the pet group is still visible as the book closes, the modal goes back to it.
    if (game.group.pet.visible()) showModal(game, game.group.pet);
}

}  // namespace

void create_collection(Game& game) {
    const auto book = game.group.dogam =
        create_wide_panel(game, "images/title/collection.png", [&game] { close_collection(game); });
    add_gacha_button(game, book, {386, 28}).set_scale(0.85);

    Collection& collection = *game.collection;
    collection.dogam_view = book.add_scroll_view({.x = 18, .y = 50, .width = 438, .height = 220});
    collection.cells = collection.dogam_view.add_group();
}

void add_collection_button(Game& game, engine::Group parent, engine::Vec2 place) {
    add_button(game, parent, "images/btn/collection.png",
               {.x = place.x, .y = place.y, .on_release = [&game] { show_collection(game); }});
}

void fill_collection(Game& game) {
    const auto cells = game.collection->cells.clear();
    for (const Pet id : all_ids<Pet>) {
        const auto [line, column] = std::div(static_cast<int>(id), columns);
        fill_cell(game, cells.add_group({.x = column * pitch.x, .y = line * pitch.y}), id);
    }
}

}  // namespace zephra
