/*
 * Shows one modal box at a time, kept in `ui.dialog_box` and shared by all the functions here.
 * `create_dialog` builds the backdrop and has to run before the others. Each `dialog` call then
 * rebuilds the group on top of it, wires the buttons and animates it in, while `closeDialog` fades
 * everything out. The `open` flag changes at once, ahead of the animations, and decides whether a
 * tap still counts.
 */
#include "ui/dialog.hpp"

#include <algorithm>
#include <utility>

#include "app/audio.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"

namespace zephra {

struct Dialog {
    engine::Group root;
    engine::Group grp;  // centred on the screen, and rebuilt for every request
    bool open = false;  // false already while it fades out
    // Called when another request takes the box over; closing empties it.
    std::function<void()> on_replaced;
};

namespace {

constexpr auto beat = 100ms;
constexpr double button_gap = 100;

// Heights are offsets from the centre of the screen; `message_room` is the height that the text
// should fit in.
struct Layout {
    double panel_y;
    double panel_stretch;
    double message_y;
    double message_room;
    double buttons_y;
};

constexpr Layout plain_layout{0, 1, -30, 72, 30};
constexpr Layout reward_layout{-8, 1.1, -54, 38, 45};

// A null `second_button` leaves the check button alone in the middle.
struct Form {
    bool has_reward;
    const char* second_button;
};

// In the order of DialogKind.
constexpr Form forms[] = {
    {false, nullptr},
    {false, "images/btn/btn_cancel.png"},
    {true, "images/btn/receive_reward_mission.png"},
    {true, nullptr},
};

// A server or the bridge may send a message of any length.
void add_message(engine::Group content, const std::string& text, const Layout& layout) {
    constexpr double smallest = 7;
    double size = 14;
    // Shrinks the text a unit at a time, from 14 down to 7 at the least, measuring it again after
    // each step.
    const auto message = content.add_text(text, {.y = layout.message_y, .size = size, .width = 250});
    while (message.height() > layout.message_room && size > smallest) message.set_font_size(--size);
}

void add_reward_line(Ui& ui, engine::Group content, const Reward& reward) {
    constexpr double icon_y = -3;
    if (reward.reward_type != RewardType::character_lock)
        content.add_image("images/shop/item_ov.png", {.y = icon_y, .width = 29, .height = 29});
    content.add_image(ui._s("images/mission/reward_red.png"), {.y = icon_y - 25});
    if (const std::string icon = reward_icon(reward); !icon.empty()) {
        content.add_image(icon, {.y = icon_y, .width = 25, .height = 25});
    }
    const std::string name = reward_name(ui, reward);
    // A character shows its name alone, anything else its amount too, as in "name x 5".
    content.add_text(
        reward.is_character() ? name : join(name, " x ", reward.reward),
        {.y = icon_y + 21, .size = 14, .color = color::yellow, .emboss = true, .max_width = 250});
}

void add_answer(Ui& ui, const char* picture, engine::Vec2 place, std::function<void()> handler) {
    const auto answer = [&ui, action = std::move(handler)] {
        // A second tap on a dialog that is fading out must not answer twice.
        if (!ui.dialog_box->open) return;
        // A handler takes the place of the default closing, so the box stays open unless the
        // handler closes it.
        if (action) {
            action();
        } else {
            closeDialog(ui);
        }
    };
    add_button(ui, ui.dialog_box->grp, picture, {.x = place.x, .y = place.y, .on_release = answer});
}

void pop_in(Ui& ui) {
    Dialog& box = *ui.dialog_box;
    box.open = true;
    // A fade-out from `closeDialog` may still be running and would pull the alpha back to 0.
    ui.tweens.cancel(box.root);
    // At alpha 0 the backdrop would let this frame's touches through.
    box.root.set_alpha(std::max(box.root.alpha(), 0.01)).to_front();
    ui.tweens.to(box.root, {.alpha = 1, .time = beat});
    // The steps start at 0, 100 and 200 ms, so the box swells to 1.05, dips to 0.95 and rests at 1
    // after 300 ms.
    Millis delay = 0ms;
    for (const double scale : {1.05, 0.95, 1.0}) {
        ui.tweens.to(box.grp, {.scale = scale, .delay = delay, .time = beat});
        delay += beat;
    }
}

}  // namespace

// The root starts at alpha 0, so the backdrop neither shows nor holds back touches until `pop_in`
// raises it.
void create_dialog(Ui& ui) {
    Dialog& box = *ui.dialog_box;
    box.root = ui.engine.display.stage().add_group({.alpha = 0});
    box.root
        .add_rect(
            {.width = ui.W, .height = H, .color = engine::black, .anchor = Anchor::top_left, .alpha = 0.6})
        .block_touches();
}

void dialog(Ui& ui, DialogRequest request) {
    const Form& form = forms[static_cast<int>(request.kind)];
    const Layout& layout = form.has_reward ? reward_layout : plain_layout;

    Dialog& box = *ui.dialog_box;
    box.grp.remove();
    box.grp = box.root.add_group({.x = ui.W / 2, .y = H / 2});
    box.grp.add_image("images/mask/confirm.png", {.y = layout.panel_y}).set_y_scale(layout.panel_stretch);
    add_message(box.grp, request.text, layout);
    if (form.has_reward) {
        play_sound(ui, ui.snd.fanfare);
        add_reward_line(ui, box.grp, request.reward);
    }

    // Two buttons sit at -50 and 50, a single one at 0.
    const double spread = form.second_button ? button_gap / 2 : 0;
    add_answer(ui, "images/btn/btn_check.png", {-spread, layout.buttons_y}, std::move(request.on_ok));
    if (form.second_button) {
        add_answer(ui, form.second_button, {spread, layout.buttons_y}, std::move(request.on_cancel));
    }
    pop_in(ui);
    // The new callback is stored before the old one runs, so whatever the old one does, it finds
    // the new request fully in place.
    if (const auto tell_replaced = std::exchange(box.on_replaced, std::move(request.on_replaced))) {
        tell_replaced();
    }
}

void closeDialog(Ui& ui, bool keep_blocked) {
    Dialog& box = *ui.dialog_box;
    box.open = false;
    // Dropped here, so that the next request does not report a dialog that was already closed as
    // replaced.
    box.on_replaced = {};
    ui.state.block_touch = keep_blocked;
    ui.tweens.cancel(box.root);
    ui.tweens.cancel(box.grp);
    ui.tweens.to(box.root, {.alpha = 0, .time = beat});
    ui.tweens.to(box.grp, {.scale = 0.8, .time = beat});
    // Runs at 200 ms, well after the 100 ms fade has ended, whereas `block_touch` is set at once.
    ui.timers.after(2 * beat, [&ui] { ui.state.block_touch_start = false; });
}

// Jumps to where the running animations would end: fully shown if open, hidden if closed. The
// scale returns to 1 in both cases.
void settle_dialog(Ui& ui) {
    const Dialog& box = *ui.dialog_box;
    ui.tweens.cancel(box.root);
    ui.tweens.cancel(box.grp);
    box.root.set_alpha(box.open ? 1 : 0);
    box.grp.set_scale(1);
}

bool is_dialog_open(Ui& ui) {
    return ui.dialog_box->open;
}

}  // namespace zephra
