/*
 * Lists missions under two tabs and lets the player select and claim them. make_mission_list
 * rebuilds the scroll view and its rows from read_missions, the callbacks of a row lead to
 * select_mission or claim by mission id, and stack_rows places whatever rows remain. The order of
 * group_mission is the order on screen. create_mission_panel makes the fixed widgets in
 * game.mission_panel and has to run before the list is opened.
 */
#include "game/progression/mission_panel.hpp"

#include <algorithm>
#include <vector>

#include "game/lobby/panel.hpp"
#include "game/progression/mission_row.hpp"
#include "game/progression/missions.hpp"
#include "game/rules/character_table.hpp"
#include "ui/colors.hpp"
#include "ui/dialog.hpp"

namespace zephra {

struct MissionPanel {
    engine::Image tabs;
    engine::ScrollView mission_view;
    engine::Text txt_no_mission;
    engine::Group details;  // the selected mission's description and reward
    std::vector<MissionRow> group_mission;
};

namespace {

enum class Tab { running, claimed };

// Declared ahead because add_row's callback calls it, while it calls add_row in turn.
void claim(Game& game, int id);

void add_reward(Game& game, engine::Group parent, const Reward& reward) {
    const auto bar = parent.add_group({.x = 219, .y = 238});
    add_picture(bar, game._s("images/mask/money_bar.png"));
    if (const std::string icon = reward_icon(reward); !icon.empty()) {
        bar.add_image(icon, {.x = 20, .y = 21, .width = 25, .height = 25});
    }

    // Stays empty for other reward types and for an id that does not parse. The bar then shows the
    // plain amount, with reward_name as its caption, in place of the character's name and the
    // unlock text.
    const auto character = reward.is_character() ? parse_id<Character>(reward.reward_item_id) : std::nullopt;
    // Money gets no caption, so its amount sits at 22; the others move to 26 to leave room for the
    // small line at 15.
    const bool is_money = reward.reward_type == RewardType::gold || reward.reward_type == RewardType::ok;
    const std::string amount = character
                                   ? character_name(game, *character)
                                   : join(reward.reward_type == RewardType::item ? "x " : "", reward.reward);
    bar.add_text(amount, {.x = 116,
                          .y = is_money ? 22.0 : 26.0,
                          .color = color::yellow,
                          .anchor = Anchor::right,
                          .max_width = 80});
    if (is_money) return;
    bar.add_text(character ? game._s("character_lock") : reward_name(game, reward),
                 {.x = 116, .y = 15, .size = 8, .anchor = Anchor::right, .max_width = 80});
}

// A mission that no row shows any more, as after the last claim of its chain, leaves the panel as it is.
void select_mission(Game& game, int id) {
    MissionPanel& panel = *game.mission_panel;
    const auto selected =
        std::ranges::find(panel.group_mission, id, [](const MissionRow& row) { return row.mission.id; });
    if (selected == panel.group_mission.end()) return;

    // Every row is marked, not just the chosen one, so that the former selection loses its
    // highlight.
    for (const MissionRow& row : panel.group_mission) mark_mission_row(row, row.mission.id == id);
    // The texts are added anew for each selection, so those of the former mission have to go
    // first.
    panel.details.clear();
    panel.details.add_text(
        mission_description(game, selected->mission),
        {.x = 20, .y = 240, .size = 11, .anchor = Anchor::top_left, .width = 195, .height = 34});
    add_reward(game, panel.details, selected->mission.reward);
}

// The callbacks carry the mission's id and not a reference to its row, because claim overwrites
// and erases elements of group_mission. Each call looks its row up afresh.
MissionRow add_row(Game& game, const MissionRecord& mission) {
    return add_mission_row(game, game.mission_panel->mission_view, mission,
                           {.select = [&game, id = mission.id] { select_mission(game, id); },
                            .claim = [&game, id = mission.id] { claim(game, id); }});
}

// Gives each row its y from its place in the vector: three rows lie at 0, 35 and 70, and once the
// second is erased the third moves up to 35. Has to run after every change to group_mission.
void stack_rows(MissionPanel& panel) {
    double y = 0;
    for (const MissionRow& row : panel.group_mission) {
        row.group.set_y(y);
        y += mission_row_height;
    }
    panel.txt_no_mission.set_visible(panel.group_mission.empty());
    // An emptied list looks like an empty tab.
    if (panel.group_mission.empty()) panel.details.clear();
}

// The row gives way to the next mission of its chain, or to the rows below.
void claim(Game& game, int id) {
    MissionPanel& panel = *game.mission_panel;
    const auto row =
        std::ranges::find(panel.group_mission, id, [](const MissionRow& each) { return each.mission.id; });
    // claim_mission is tried only for a mission that has a row here. If it refuses, neither the
    // dialog nor the list changes.
    if (row == panel.group_mission.end() || !claim_mission(game, id)) return;

    const MissionRecord claimed = row->mission;
    dialog(game, {.kind = DialogKind::mission_complete,
                  .text = game._s("mission_complete", mission_name(game, claimed)),
                  .reward = claimed.reward});

    // Taken off the screen while the row still holds its group; below, that record is overwritten
    // or erased.
    row->group.remove();
    const auto next = find_successor(game, claimed);
    // add_row leaves the vector alone, so the iterator stays valid and the successor takes the old
    // row's slot. The new group has no position until stack_rows runs.
    if (next) {
        *row = add_row(game, *next);
    } else {
        panel.group_mission.erase(row);
    }
    stack_rows(panel);
    // At the end of the chain the claimed mission's reward and description stay in view.
    if (next) select_mission(game, next->id);
}

void make_mission_list(Game& game, Tab tab) {
    MissionPanel& panel = *game.mission_panel;
    panel.tabs.set_picture(game._s(tab == Tab::running ? "images/mask_cut/mission_btn1.png"
                                                       : "images/mask_cut/mission_btn2.png"));
    panel.mission_view.remove();
    panel.mission_view = game.group.mission.add_scroll_view(
        {.x = 21, .y = 43, .width = mission_row_width, .height = 188, .padding_start = 7, .padding_end = 15});

    // The old records belong to the view just removed. Left in, they would be stacked and searched
    // along with the new rows.
    panel.group_mission.clear();
    for (const MissionRecord& mission : read_missions(game)) {
        const bool claimed = mission.status == MissionStatus::ended;
        // Only ended missions belong to the claimed tab. A complete one whose reward is still
        // waiting stays under the running tab, where its claim button is.
        if (claimed == (tab == Tab::claimed)) panel.group_mission.push_back(add_row(game, mission));
    }
    stack_rows(panel);
    // For an empty list there is nothing to select, and stack_rows has already cleared the
    // details.
    if (!panel.group_mission.empty()) select_mission(game, panel.group_mission.front().mission.id);
}

}  // namespace

void create_mission_panel(Game& game) {
    const engine::Group group = game.group.mission = create_panel(game);
    MissionPanel& panel = *game.mission_panel;
    add_picture(group, "images/ui_png/market/bar.png", {15, 40});
    panel.tabs = add_picture(group, game._s("images/mask_cut/mission_btn1.png"), {20, 6});
    group.add_area({22, 4, 90, 38}).on_tap(unless_blocked(game, [&game] {
        make_mission_list(game, Tab::running);
    }));
    group.add_area({116, 4, 90, 38}).on_tap(unless_blocked(game, [&game] {
        make_mission_list(game, Tab::claimed);
    }));
    // Hidden until stack_rows finds the list empty. This text and the details group are made once
    // and serve both tabs; only the scroll view is replaced on each rebuild.
    panel.txt_no_mission = group.add_text(game._s("no_mission"), {.x = 180, .y = 137, .visible = false});
    panel.details = group.add_group();
}

void open_mission_panel(Game& game) {
    // Opening starts on the running tab and reads the table again, so progress made since the last
    // visit shows.
    make_mission_list(game, Tab::running);
}

}  // namespace zephra
