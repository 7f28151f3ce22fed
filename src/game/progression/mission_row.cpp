/*
 * Builds one line of the mission list and switches its look with the selection. add_mission_row
 * fills a new group with the tap area, the name and the control that suits the mission, then calls
 * mark_mission_row for the unselected look. The returned MissionRow keeps the handles and the
 * mission, which mark_mission_row needs whenever the selection changes.
 */
#include "game/progression/mission_row.hpp"

#include "game/social/game_server.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"

namespace zephra {

namespace {

// The height is a double, so this is 17.5 and not cut to 17.
constexpr double middle = mission_row_height / 2;
constexpr double control_x = 272;

void add_gauge(engine::Group row, int percent) {
    constexpr double full_width = 72;
    row.add_image("images/mission/gage.png", {.x = control_x, .y = middle + 7});
    // The bar is anchored at its left end, x 236, so it grows to the right only: 50 percent is 36
    // wide and ends at the gauge's centre, 272.
    row.add_rect({.x = control_x - full_width / 2,
                  .y = middle + 7,
                  .width = full_width * percent / 100,
                  .height = 7,
                  .color = color::orange,
                  .anchor = Anchor::left,
                  .radius = 3.5});
    row.add_text(join(percent, "%"), {.x = control_x, .y = middle - 7, .size = 11});
}

// Adds the button without a handler; each caller attaches its own.
engine::Button add_row_button(Game& game, engine::Group row, const char* picture) {
    return add_button(game, row, picture, {.x = control_x, .y = middle + 1, .scale = 0.85});
}

void add_review_button(Game& game, engine::Group row) {
    const engine::Button button = add_row_button(game, row, "images/btn/review_btn.png");
    // Both closures take the button by value because they run after this function has returned. It
    // is hidden only once request_review_reward calls back.
    button.on_release([&game, button] { request_review_reward(game, [button] { button.hide(); }); });
}

}  // namespace

MissionRow add_mission_row(Game& game, engine::Group list, const MissionRecord& mission,
                           const MissionRowActions& actions) {
    const auto group = list.add_group();
    // Covers the whole row, so that a tap beside the name selects the mission too.
    group.add_area({0, 0, mission_row_width, mission_row_height}).on_tap(actions.select);
    const MissionRow row{
        .mission = mission,
        .group = group,
        .highlight = group.add_rect({.x = mission_row_width / 2,
                                     .y = middle,
                                     .width = mission_row_width - 4,
                                     .height = mission_row_height - 2,
                                     .color = {52, 122, 72},
                                     .radius = 8}),
        .marker = group.add_image("images/mission/select.png", {.x = 18, .y = middle}),
    };
    group.add_text(
        mission_name(game, mission),
        {.x = 34, .y = middle, .size = 13, .color = color::yellow, .anchor = Anchor::left, .max_width = 192});

    // The division is tested before the status, so a review mission has its button whatever its
    // status. An ended mission of another division matches no branch and shows just its name.
    if (mission.division == Division::review) {
        add_review_button(game, group);
    } else if (mission.status == MissionStatus::ing) {
        add_gauge(group, mission.percent());
    } else if (mission.status == MissionStatus::complete) {
        add_row_button(game, group, "images/btn/receive_reward_mission.png").on_release(actions.claim);
    }
    // The highlight is not created hidden, so a new row has to be put into the unselected look
    // here.
    mark_mission_row(row, false);
    return row;
}

void mark_mission_row(const MissionRow& row, bool selected) {
    row.highlight.set_visible(selected);
    // A complete mission keeps its own marker whether selected or not; the highlight alone then
    // tells the selection.
    if (row.mission.status == MissionStatus::complete) {
        row.marker.set_picture("images/mission/select_complete.png");
    } else {
        row.marker.set_picture(selected ? "images/mission/select_ov.png" : "images/mission/select.png");
    }
}

}  // namespace zephra
