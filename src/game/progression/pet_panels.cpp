/*
 * Passes each step in the panels' life on to the pieces that do it: creating them together,
 * redrawing the lists in view, and closing everything before the dimming is lifted.
 */
#include "game/progression/pet_panels.hpp"

#include "game/progression/card_detail.hpp"
#include "game/progression/collection.hpp"
#include "game/progression/pet_select.hpp"
#include "game/progression/reveal.hpp"
#include "ui/modal.hpp"

namespace zephra {

void create_pet_panels(Game& game) {
    create_pet_select(game);
    create_collection(game);
    create_card_detail(game);
    create_reveal(game);
}

void refresh_pet_panels(Game& game) {
    // A hidden strip can be skipped, as show_pet_select deals its cards afresh.
    if (game.group.pet.visible()) deal_pet_cards(game);
    if (game.group.dogam.visible()) fill_collection(game);
}

void close_pet_panels(Game& game) {
    game.group.pet.hide();
    game.group.dogam.hide();
    close_card_detail(game);
    undim(game);
}

}  // namespace zephra
