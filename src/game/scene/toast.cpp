/*
 * Shows queued texts one at a time in a single reused group. popup() adds to the queue, and
 * popup_run() takes from it both on arrival and when a toast has slid out, which keeps the chain
 * going until the queue is empty. create_toast() must come first.
 */
#include "game/scene/toast.hpp"

#include <deque>
#include <utility>

#include "ui/colors.hpp"

namespace zephra {

struct Toasts {
    std::deque<std::string> popupQueue;
    engine::Group group;
    engine::Text popup_txt;
    engine::Timer gate;
};

namespace {

// The gate opens 50 ms before the toast is gone, so a late arrival may cut its exit short.
constexpr auto toast_gate = 2250ms;
constexpr double hidden_y = H + 30;
constexpr double shown_y = H - 30;

void popup_run(Game& game);

void slide_out(Game& game) {
    const auto gone = [&game] {
        game.toasts->group.set_alpha(0);
        popup_run(game);
    };
    game.tweens.to(game.toasts->group, {.y = hidden_y, .delay = 2000ms, .time = 200ms, .then = gone});
}

void popup_run(Game& game) {
    Toasts& toasts = *game.toasts;
    if (toasts.popupQueue.empty()) return game.device.print("list is empty");
    // A text that arrives while the gate timer runs stays queued; the end of the current toast's
    // slide picks it up.
    if (toasts.gate) return;
    toasts.gate = game.timers.after(toast_gate, [] {});
    toasts.popup_txt.set_text(toasts.popupQueue.front());
    toasts.popupQueue.pop_front();

    // Drops what is left of the old toast's exit, which could otherwise drag the new one back down
    // and hide it.
    game.tweens.cancel(toasts.group);
    toasts.group.to_front().set_alpha(1).set_y(hidden_y);
    game.tweens.to(toasts.group, {.y = shown_y, .time = 100ms, .then = [&game] { slide_out(game); }});
}

}  // namespace

void create_toast(Game& game) {
    Toasts& toasts = *game.toasts;
    toasts.group = game.engine.display.stage().add_group({.x = game.W / 2 + 10, .y = hidden_y, .alpha = 0});
    toasts.group.add_image("images/mask/pop_small.png", {.alpha = 0.85});
    toasts.popup_txt = toasts.group.add_text("", {.size = 14, .color = color::yellow, .width = 300});
}

void popup(Game& game, std::string text) {
    game.toasts->popupQueue.push_back(std::move(text));
    popup_run(game);
}

}  // namespace zephra
