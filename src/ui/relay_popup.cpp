/*
 * Lets the player pick a relay partner from the owned characters, or none. The popup's frame is
 * built once and hidden, and its list is rebuilt at each opening. The caller's callback is stored
 * until a row or the single play button passes its answer through choose. While the popup is open,
 * both touch flags in the state are set.
 */
#include "ui/relay_popup.hpp"

#include <utility>

#include "app/storage/inventory.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"
#include "ui/modal.hpp"
#include "ui/reward.hpp"

namespace zephra {

struct RelayPopup {
    engine::Group selectFriendUI;
    engine::ScrollView relayView;
    RelayChoice onSelected;
};

namespace {

constexpr double popup_width = 318.25;
constexpr double row_height = 41;

// The second flag is also what selectRelayFriend tests, so leaving it set would keep the popup
// from opening again.
void block_lobby(Ui& ui, bool blocked) {
    ui.state.block_touch = blocked;
    ui.state.block_touch_start = blocked;
}

// The callback comes after the popup is hidden and the flags are cleared, so flags that it sets
// itself are not undone here.
void choose(Ui& ui, const std::optional<RelayEntry>& partner) {
    hideModal(ui, ui.relay_popup->selectFriendUI);
    block_lobby(ui, false);
    ui.relay_popup->onSelected(partner);
    ui.device.print("selectUI.onSelected");
}

void add_row(Ui& ui, double y, const RelayEntry& entry) {
    const auto row = ui.relay_popup->relayView.add_group({.y = y});
    row.add_image(character_thumb(entry.equip_character), {.x = 35, .y = 22, .width = 26, .height = 26});
    row.add_text(
        entry.name,
        {.x = 60, .y = 22, .color = color::yellow, .anchor = Anchor::left, .emboss = true, .max_width = 150});
    // The handler holds its own copy of the entry, as the one passed in is a temporary of
    // showFriendList.
    add_button(
        ui, row, "images/btn/friend_select.png",
        {.x = 220, .y = 8, .anchor = Anchor::top_left, .on_press = [&ui, entry] { choose(ui, entry); }});
    row.add_image("images/mask_cut/rank_list_line.png",
                  {.x = 10, .y = 45, .width = 199.2, .height = 1.8, .anchor = Anchor::top_left});
}

// The old list is dropped and the inventory read again, so characters gained since the last
// opening appear.
void showFriendList(Ui& ui, Character runner) {
    RelayPopup& popup = *ui.relay_popup;
    popup.relayView.remove();
    popup.relayView = popup.selectFriendUI.add_scroll_view(
        {.x = 10, .y = 62, .width = 290, .height = 170, .padding_end = 20, .mask = "images/mask/mask6.png"});

    ui.device.print("showFriendList()");
    const auto owned = read_characters(ui).owned;
    double y = 0;
    for (const Character id : all_ids<Character>) {
        if (id == runner || !owned[id]) continue;
        ui.device.print(text_of(id));
        add_row(ui, y, {.equip_character = id, .name = ui._s(join("character_", text_of(id)))});
        // Only a listed character moves the next row down, so skipped ones leave no gap: rows lie
        // at 0, 41, 82.
        y += row_height;
    }
    showModal(ui, popup.selectFriendUI);
}

}  // namespace

void create_relay_popup(Ui& ui) {
    const auto popup =
        ui.engine.display.stage().add_group({.x = (ui.W - popup_width) / 2, .y = 30, .visible = false});
    ui.relay_popup->selectFriendUI = popup;
    popup.add_image("images/mask_cut/mask_pop1.png", {.width = popup_width, .anchor = Anchor::top_left});
    popup.add_image(ui._s("images/mask_cut/relay_title.png"), {.x = 150, .y = 34});
    add_button(ui, popup, "images/btn/btn_singleplay.png",
               {.x = popup_width / 2, .y = 254, .on_release = [&ui] { choose(ui, std::nullopt); }});
    // The button hides the popup itself. Only the flags are left to clear, and onSelected is not
    // called.
    makeCloseButton(ui, popup, {290, 30}, [&ui] { block_lobby(ui, false); });
}

void selectRelayFriend(Ui& ui, Character runner, RelayChoice on_selected) {
    ui.device.print(join("selectRelayFriend() ", ui.state.block_touch_start ? "true" : "false"));
    // A refused call also leaves the stored callback as it was.
    if (ui.state.block_touch_start) return;
    showFriendList(ui, runner);
    block_lobby(ui, true);
    ui.relay_popup->onSelected = std::move(on_selected);
}

}  // namespace zephra
