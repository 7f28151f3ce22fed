/*
 * Pauses the run and asks whether to use a revival, with a countdown that answers no by itself.
 * The use button, the close button and the countdown all go through answering, which tears the
 * popup down before it calls the chosen callback. The popup's group and timer are kept in the
 * shared struct so that an answer or a new question can end them. create_revival_popup has to
 * store the pause function before the first question.
 */
#include "ui/revival_popup.hpp"

#include <utility>

#include "ui/buttons.hpp"
#include "ui/colors.hpp"
#include "ui/modal.hpp"
#include "ui/reward.hpp"

namespace zephra {

struct RevivalPopup {
    std::function<void()> force_pause;
    engine::Group revival;  // exists only while the question is open
    engine::Timer countdown;
};

namespace {

constexpr int seconds_to_decide = 5;
constexpr auto reveal_time = 800ms;

// The turn is relative, and each one starts the next when it ends, so the glow keeps turning at an
// even pace.
void spin(Ui& ui, engine::Node glow) {
    ui.tweens.to(glow,
                 {.rotation = 360, .delta = true, .time = 2500ms, .then = [&ui, glow] { spin(ui, glow); }});
}

void add_emblem(Ui& ui, engine::Group popup) {
    const auto glow = popup.add_image("images/glow2.png", {.width = 147, .height = 147, .scale = 0.5});
    const auto icon = popup.add_image(item_icon(RunItem::revival), {.width = 72, .height = 72, .scale = 2.5});
    ui.tweens.to(glow, {.scale = 1, .time = reveal_time});
    ui.tweens.to(icon, {.scale = 1, .time = 150ms});
    spin(ui, glow);
}

// What closes the popup and then gives this answer.
std::function<void()> answering(Ui& ui, std::function<void()> answer) {
    // The timer is cancelled first, so the countdown can't give a second answer after a button has
    // given one. The callback runs last, when the popup and the dimming are gone, and may ask
    // anew.
    return [&ui, then = std::move(answer)] {
        ui.revival_popup->countdown.cancel();
        ui.revival_popup->revival.remove();
        undim(ui);
        ui.elements.txt_msg_3.show();
        then();
    };
}

// The label starts at 5 and shows 5 minus the tick count, so a count of 3 shows 2. The timer
// repeats and does not stop at zero by itself: `at_zero` has to cancel it, as the functions from
// answering do.
engine::Timer count_down(Ui& ui, engine::Group parent, std::function<void()> at_zero) {
    const auto label = parent.add_bitmap_text("time", join(seconds_to_decide),
                                              {.x = -5, .y = -70, .anchor = Anchor::top, .scale = 0.9});
    return ui.timers.every(1s, [&ui, label, then = std::move(at_zero)](engine::Tick tick) {
        label.set_text(join(seconds_to_decide - tick.count));
        if (tick.count < seconds_to_decide) return;
        ui.device.print("#ui.askRevival() countdown = 0");
        then();
    });
}

}  // namespace

void create_revival_popup(Ui& ui, std::function<void()> force_pause) {
    ui.revival_popup->force_pause = std::move(force_pause);
}

void askRevival(Ui& ui, std::function<void()> on_use, std::function<void()> on_cancel) {
    RevivalPopup& popup = *ui.revival_popup;
    popup.force_pause();
    ui.group.pause.hide();
    ui.elements.txt_msg_3.hide();
    ui.device.print("#ui.askRevival()-> pause()");

    // A question that is still open is dropped here without calling either of its callbacks.
    popup.countdown.cancel();
    popup.revival.remove();
    popup.revival = ui.engine.display.stage().add_group({.x = ui.W / 2, .y = H / 2});
    showModal(ui, popup.revival);
    add_emblem(ui, popup.revival);

    // Shared by the close button and the countdown, so running out of time counts as a refusal and
    // prints the same line.
    const auto cancel = answering(ui, [&ui, give_up = std::move(on_cancel)] {
        ui.device.print("#ui revival_closeBtn.touch()");
        give_up();
    });
    // The question fades in apart from the emblem, which is visible at once. The countdown already
    // runs during the 800 ms of the fade.
    const auto question = popup.revival.add_group({.alpha = 0});
    popup.countdown = count_down(ui, question, cancel);
    question.add_text(ui._s("item_revival"), {.y = 53, .size = 30, .color = color::yellow, .emboss = true});
    question.add_text(ui._s("item_revival_txt"), {.y = 80, .size = 12, .emboss = true});
    add_button(ui, question, "images/btn/use_btn.png",
               {.y = 110, .on_press = answering(ui, std::move(on_use))});
    question.add_button("images/btn/btn_close.png",
                        {.x = 60, .y = -50, .width = 35, .height = 35, .on_press = cancel});
    ui.tweens.to(question, {.alpha = 1, .time = reveal_time});
}

}  // namespace zephra
