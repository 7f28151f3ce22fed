/*
 * Shows two kinds of passing text, which share one struct of display nodes. A start tip is a box
 * built anew in the run's screen, and it fades and removes itself. The tutorial's line is built
 * once on the stage, then refilled, faded in and faded out. create_messages has to run first, as
 * the other functions use the nodes it stores.
 */
#include "ui/messages.hpp"

#include "ui/colors.hpp"

namespace zephra {

struct Messages {
    engine::Group screen;
    engine::Group msg_box;
    engine::Group tutorial_line;
    engine::Shape backing;
    engine::Text txt_msg_tutorial;
};

namespace {

constexpr const char* tip_box = "images/mask/know_how.png";

struct Tip {
    const char* key;
    const char* icon = nullptr;
    double icon_offset = 0;  // left of the screen's centre
};

constexpr Tip startTips[] = {
    {"start_tip_1"},
    {"start_tip_2"},
    {"start_tip_3", "images/tang3.png", 125},
    {"start_tip_4", "images/tang1.png", 100},
    {"start_tip_5", "images/tang2.png", 130},
    {"start_tip_6"},
    {"start_tip_7"},
};

// Builds the box and queues its whole life at once. A tip that is still showing is removed first,
// so two never overlap.
void message(Ui& ui, const Tip& tip) {
    constexpr double text_y = 92;
    constexpr double text_right = 150;
    constexpr double icon_size = 50;

    Messages& messages = *ui.messages;
    messages.msg_box.remove();
    const auto box = messages.msg_box = messages.screen.add_group({.x = ui.W / 2, .alpha = 0});
    box.add_image(tip_box, {.y = 90, .width = 364, .height = 95.2});

    engine::TextOptions text{.y = text_y, .size = 13, .color = color::dark_brown, .width = 280};
    if (tip.icon) {
        box.add_image(tip.icon,
                      {.x = -tip.icon_offset, .y = text_y, .width = icon_size, .height = icon_size});
        // The text takes the room that the icon leaves.
        const double text_left = -tip.icon_offset + icon_size / 2 + 4;
        // The text is placed by its middle. With an offset of 125 its left edge is -125 + 25 + 4 =
        // -96, so x is 27 and the width 246, which ends at 150 again.
        text.x = (text_left + text_right) / 2;
        text.width = text_right - text_left;
    }
    box.add_text(ui._s(tip.key), text);

    ui.tweens.to(box, {.alpha = 1, .delay = 300ms, .time = 200ms});
    // The delay counts from now and not from the end of the fade-in, so the box goes after 2600
    // ms.
    ui.tweens.to(box, {.alpha = 0, .delay = 2500ms, .time = 100ms, .then = [box] { box.remove(); }});
}

}  // namespace

void create_messages(Ui& ui, engine::Group screen) {
    ui.messages->screen = screen;
    // A tip comes as a run starts, which waits for the pictures asked for by then and no later ones.
    ui.engine.display.prefetch(tip_box);
    for (const Tip& tip : startTips) {
        if (tip.icon) ui.engine.display.prefetch(tip.icon);
    }
    const auto line = ui.engine.display.stage().add_group({.x = ui.W / 2, .y = 40, .alpha = 0});
    ui.messages->tutorial_line = line;
    // White alone is lost on a pale sky.
    constexpr engine::Color plum{42, 27, 51};
    ui.messages->backing =
        line.add_rect({.width = 30, .height = 30, .color = plum, .alpha = 0.8, .radius = 15});
    ui.messages->txt_msg_tutorial = line.add_text("", {.size = 16, .emboss = true, .max_width = ui.W - 48});
}

void showSecret(Ui& ui) {
    message(ui, ui.random.pick(startTips));
}

void t_message(Ui& ui, std::string_view text, bool immediate) {
    constexpr double padding = 16;
    const Messages& messages = *ui.messages;
    // The text is set before its width is read, so the backing fits the new text with 16 on either
    // side.
    messages.backing.set_width(messages.txt_msg_tutorial.set_text(text).width() + 2 * padding);

    const engine::Group line = messages.tutorial_line;
    // A fade-out begun by t_message_close would otherwise go on and hide the new text.
    ui.tweens.cancel(line);
    line.set_alpha(immediate ? 1 : 0).to_front();
    if (!immediate) ui.tweens.to(line, {.alpha = 1, .time = 200ms});
}

void t_message_close(Ui& ui) {
    ui.tweens.to(ui.messages->tutorial_line, {.alpha = 0, .time = 100ms});
}

}  // namespace zephra
