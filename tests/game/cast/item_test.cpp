/*
 * Drives the run items by taps and timed waits, and checks what each one costs, what it does and
 * what it leaves behind. The run tests put items in stock, start a run, then compare the database
 * with the live game state. The preview tests tap an item's cell in the lobby, let the effect play
 * out, cut it short or rebuild the runner in its middle, and expect the runner back at rest.
 * Stock, settings and options have to be set before the lobby or run that reads them is started.
 * The waits are matched to the length of the effects, so a change in an effect's timing reaches
 * these numbers too.
 */
#include "cast_test.hpp"
#include "game/run/damage.hpp"
#include "ui/reward.hpp"

namespace zephra {
namespace {

class ItemTest : public CastTest {
protected:
    double owned(RunItem id) {
        return stored(join("SELECT num FROM item WHERE item_id = '", text_of(id), "'"));
    }
    // Tells whether a character's sheet is loaded at the moment, which shows a partner being made
    // ready before he is visible and being let go afterwards.
    bool holds_sheet(const char* name) { return engine().sprites.module(name).sheet() != nullptr; }

    // Taps the first match for the item's icon, so the icon must already be on screen: front()
    // needs a list that is not empty.
    void tap_cell(RunItem id) { tap(find_all(item_icon(id)).front().box.center()); }
};

// Three of each are given and two ticks are taken off, relay and buddha_hands, so those two stay
// at 3. Revival stays at 3 as well, because it is paid for when it is used and not at the start.
// The remaining three drop to 2.
TEST_F(ItemTest, ARunSpendsOneOfEachTickedItemAndKeepsTheRest) {
    for (const RunItem id : all_ids<RunItem>) give(id, 3);
    set_setting("item_flag_relay", "false");
    set_setting("item_flag_buddha_hands", "false");
    run_on();

    const ById<RunItem, int> left{{2, 2, 2, 3, 3, 3}};
    for (const RunItem id : all_ids<RunItem>) EXPECT_EQ(owned(id), left[id]) << text_of(id);
    EXPECT_EQ(game().dataTable.item_num, left);
    // The usual 60 seconds plus the 10 of the time bonus.
    EXPECT_EQ(game().max_time, 70);
    EXPECT_NEAR(state().game_time, 70, 0.2);

    wait(1500ms);
    EXPECT_EQ(find_all("play_icon_2.png").size(), 2U);
    EXPECT_FALSE(shows("play_icon_1.png"));
    wait(7s);
    EXPECT_EQ(game().speed_step, 24);
    EXPECT_TRUE(wait_until([&] { return stands() && !state().headstart; }, 2s));
}

// Spending is all or nothing: the time bonus could be paid for on its own, but it has to stay in
// stock and without effect when the bunsin fails.
TEST_F(ItemTest, WhenOneItemCannotBeSpentNoneIsAndTheRunGoesOn) {
    give(RunItem::time_bonus, 1);
    give(RunItem::bunsin, 1);
    // In SQLite, FAIL stops the statement but neither undoes earlier changes nor ends the
    // transaction. A time bonus already deducted would therefore stay deducted unless the game
    // rolls it back itself.
    sql("CREATE TRIGGER full BEFORE UPDATE ON item WHEN old.item_id = 'bunsin' "
        "BEGIN SELECT raise(FAIL, 'the disk is full'); END");
    run_on();

    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("the disk is full")));
    EXPECT_EQ(owned(RunItem::time_bonus), 1);
    EXPECT_EQ(state().item_bunsin_count, 0);
    wait(1s);
    // Counted down from 60; with the bonus applied it would be about 68.6.
    EXPECT_NEAR(state().game_time, 58.6, 0.2);
}

// A rescue item, the picture that shows while it saves the runner, and the seconds lost once it is
// used up: 10 for a blade, 12 for a pit.
struct Rescue {
    RunItem id;
    const char* picture;
    double loss;
};

class EveryRescue : public ItemTest, public WithParamInterface<Rescue> {};

TEST_P(EveryRescue, SavesTwiceAndTheThirdTimeCosts) {
    give(GetParam().id, 1);
    TestMap map = TestMap::flat();
    // Three hazards for an item that saves twice. They lie 100 columns apart so that one rescue is
    // over before the next hazard arrives.
    for (const int column : {40, 140, 240}) {
        GetParam().id == RunItem::bunsin ? map.put(column, ObjectType::shuriken, 4) : map.pit(column, 16);
    }
    run_on(map);

    for (int rescue = 0; rescue < 2; ++rescue) {
        ASSERT_TRUE(wait_until([&] { return game().state.super; }));
        EXPECT_TRUE(wait_until([&] { return shows(GetParam().picture); }, 500ms));
        wait(2500ms);
        EXPECT_TRUE(stands());
        EXPECT_FALSE(shows(GetParam().picture));
        // The time left and the time played still add up to 60, so the rescue itself has cost
        // nothing.
        EXPECT_NEAR(state().game_time + game().gameVars.playTime, 60, 0.01);
    }
    EXPECT_NEAR(next_loss(), GetParam().loss, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryRescue,
                         Values(Rescue{RunItem::bunsin, "divud_tree.png", 10},
                                Rescue{RunItem::buddha_hands, "images/buddha_hands.png", 12}),
                         by_id);

// The run is left 250 ms after its start, before the headstart has begun. The wait then has to run
// its full two seconds without the ride appearing, which a timer left over from the run would
// bring about.
TEST_F(ItemTest, AHeadstartThatWasStillDueStaysInTheRunThatWasGivenUp) {
    give(RunItem::headstart, 1);
    run_on();
    wait(250ms);
    choose("btn_pause.png");
    tap("btn_main.png");
    EXPECT_FALSE(wait_until([&] { return state().view_ride; }, 2s));
}

// Follows one run through three timeouts: the first brings the partner in, the second offers the
// revival, the third ends the run. Setting the time to 0.1 makes each timeout come within a few
// frames.
TEST_F(ItemTest, TheRelayPartnerTakesOverAndTheRevivalBringsTheFirstRunnerBack) {
    give(RunItem::relay, 1);
    give(RunItem::revival, 2);
    give(Character::davo_riz);
    to_lobby();
    choose("ready_start.png");
    choose("start_btn.png");
    tap("friend_select.png");
    ASSERT_TRUE(wait_until([&] { return state().play; }));
    // The partner's sheet is loaded from the start of the run, long before he is seen, so the
    // change needs no loading.
    EXPECT_TRUE(holds_sheet("davo_riz"));

    state().game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return shows("davo_riz"); }, 200ms));
    EXPECT_DOUBLE_EQ(state().game_time, 20.3);
    EXPECT_EQ(state().bonus_gold_rate, 1.5);
    wait(500ms);
    EXPECT_TRUE(shows("Miss Kim takes over!"));

    state().game_time = 0.1;
    wait(2s);
    tap("use_btn.png");
    EXPECT_TRUE(shows("zephra"));
    EXPECT_NEAR(state().game_time, 20, 0.2);

    // One revival is still in stock, yet the run ends at once: a run offers it a single time.
    state().game_time = 0.1;
    EXPECT_TRUE(wait_until([&] { return state().game_over; }, 1s));
    EXPECT_EQ(owned(RunItem::relay), 0);
    EXPECT_EQ(owned(RunItem::revival), 1);
}

// Held for the run to come, he would break off every swap of the lobby's runner after this one.
TEST_F(ItemTest, APartnerWhoseSheetCannotBeReadIsRefusedAndNotKeptInMind) {
    give(RunItem::relay, 1);
    give(RunItem::revival, 1);
    give(Character::dure);
    // A lone brace is not valid JSON, so reading the partner's sheet fails when he is chosen.
    break_resource("data/sheets/dure.json", "{");
    to_lobby();
    choose("ready_start.png");
    choose("start_btn.png");
    tap("friend_select.png");
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("dure.json")));
    // The refusal comes before any payment: no star is used and the relay stays in stock.
    EXPECT_EQ(stored("SELECT use_star FROM user"), 0);
    EXPECT_EQ(owned(RunItem::relay), 1);

    // The lobby must remain usable after the refusal: a preview still plays to its end and a
    // single run still starts.
    wait(1s);
    tap_cell(RunItem::revival);
    wait(2s);
    EXPECT_TRUE(stands());
    choose("start_btn.png");
    tap("btn_singleplay.png");
    EXPECT_TRUE(wait_until([&] { return state().play; }));
}

// The tick has no say over the revival. It is offered when the time runs out, and accepting it
// takes the one in stock and sets the clock to 20.
TEST_F(ItemTest, ARevivalIsOfferedEvenWithItsTickOff) {
    give(RunItem::revival, 1);
    set_setting("item_flag_revival", "false");
    run_on();
    state().game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return shows("use_btn.png"); }, 2s));
    tap("use_btn.png");
    EXPECT_FALSE(state().game_over);
    EXPECT_NEAR(state().game_time, 20, 0.2);
    EXPECT_EQ(owned(RunItem::revival), 0);
}

// At a width of 480 the label stays at 400; at 711 it moves to 485 and has to be back at 400 once
// the preview is over.
TEST_F(ItemTest, TheTimeBonusPreviewMovesItsLabelAsideOnlyWhereThereIsRoom) {
    for (const auto& [width, x] : {std::pair{480, 400}, {711, 485}}) {
        setup.options.screen = {width, 320};
        to_lobby();
        choose("ready_start.png");
        wait(1s);
        tap_cell(RunItem::time_bonus);
        EXPECT_EQ(game().group.character_ui.x(), x) << width;
        EXPECT_TRUE(shows("+10"));
        wait(1100ms);
        EXPECT_EQ(game().group.character_ui.x(), 400);
    }
}

// An item and the picture or text that is on screen only while its preview plays.
struct Preview {
    RunItem id;
    const char* sight;
};

class EveryPreview : public ItemTest, public WithParamInterface<Preview> {
protected:
    // Waits longer than a preview lasts, then checks everything a preview may change: stance, pet,
    // place, speed, invincibility, its picture and the partner's loaded sheet.
    void expect_calm_lobby() {
        wait(4s);
        EXPECT_TRUE(stands());
        EXPECT_TRUE(pet_sits_on_head());
        EXPECT_EQ(runner().x(), game().W - 65);
        EXPECT_EQ(game().speed_step, 1);
        EXPECT_FALSE(is_invincible(game()));
        EXPECT_FALSE(shows(GetParam().sight));
        EXPECT_FALSE(holds_sheet("dure"));
    }
};

TEST_P(EveryPreview, PlaysOnTheLobbysRunnerAndLeavesNothingBehindEvenWhenCutShort) {
    equip(Pet::toad);
    to_lobby();
    choose("ready_start.png");
    wait(1s);

    tap_cell(GetParam().id);
    EXPECT_TRUE(wait_until([&] { return shows(GetParam().sight); }, 1s));
    expect_calm_lobby();

    // The second round interrupts the preview after half a second by starting the time bonus, so
    // the clean-up has to work from the middle of the effect too.
    tap_cell(GetParam().id);
    wait(500ms);
    tap_cell(RunItem::time_bonus);
    expect_calm_lobby();
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryPreview,
                         Values(Preview{RunItem::time_bonus, "+10"}, Preview{RunItem::headstart, "eff_speed"},
                                Preview{RunItem::bunsin, "divud_tree.png"},
                                Preview{RunItem::buddha_hands, "images/buddha_hands.png"},
                                Preview{RunItem::relay, "dure"}, Preview{RunItem::revival, "eff_impact.png"}),
                         by_id);

// The login that the friend list brings, or a ninja chosen in the shop, rebuilds the runner here at moments
// within each preview that lifts the runner, drops it through the floor or opens every platform with the
// rocket's flight.
enum class Rebuild { login, choice };

struct Interruption {
    RunItem id;
    Millis moment;
    Rebuild by = Rebuild::login;
    Character equipped = Character::zephra;
};

// Case names must be unique within the suite. The relay at 100 ms occurs with both kinds of
// rebuild, so the name carries the kind as well, as in relay_100ms_login_zephra.
constexpr auto by_moment = [](const auto& info) {
    const char* by = info.param.by == Rebuild::login ? "login" : "choice";
    return join(text_of(info.param.id), "_", info.param.moment.count(), "ms_", by, "_",
                text_of(info.param.equipped));
};

class ARebuildDuringAPreview : public ItemTest, public WithParamInterface<Interruption> {
protected:
    // The login arrives as a message from the platform and acts straight away. The choice first
    // opens the shop and waits 400 ms, so a choice listed at 50 ms reaches the runner at least 450
    // ms into the preview.
    void rebuild() {
        if (GetParam().by == Rebuild::login) {
            return bridge(R"({"name": "local_user", "type": "app_friends", "status": true,
                              "message": "[{\"user_id\": 8}]"})");
        }
        tap({game().W - 90, 305});
        wait(400ms);
        tap(locate("Vivo").box.center() + engine::Vec2{0, 68});
        EXPECT_EQ(game().view_character, Character::vivo);
    }
};

TEST_P(ARebuildDuringAPreview, LeavesTheRunnerStandingVisiblyOnTheFloor) {
    setup.options.platform = "iPhone OS";
    give(Character::vivo);
    equip(GetParam().equipped);
    to_lobby();
    choose("ready_start.png");
    wait(1s);

    tap_cell(GetParam().id);
    wait(GetParam().moment);
    rebuild();
    wait(3s);
    // Standing alone is not enough: a runner rebuilt in mid-effect could keep the effect's
    // transparency, a body that passes through things, or a shifted place.
    EXPECT_TRUE(stands());
    EXPECT_EQ(runner().alpha(), 1);
    EXPECT_FALSE(runner().body().sensor());
    EXPECT_EQ(runner().x(), game().W - 65);
}

// Each preview at its start and deep in its course; the rocket also while the runner sits on it, and the
// hands as they come down again, over a ninja whose head they reach.
constexpr Interruption interruptions[] = {
    {RunItem::headstart, 30ms},
    {RunItem::headstart, 100ms},
    {RunItem::headstart, 300ms},
    {RunItem::headstart, 900ms},
    {RunItem::relay, 100ms},
    {RunItem::relay, 350ms},
    {RunItem::relay, 1000ms},
    {RunItem::revival, 100ms},
    {RunItem::revival, 550ms},
    {RunItem::bunsin, 20ms},
    {RunItem::bunsin, 300ms},
    {RunItem::buddha_hands, 20ms},
    {RunItem::buddha_hands, 200ms},
    {RunItem::buddha_hands, 450ms, Rebuild::login, Character::vivo},
    {RunItem::headstart, 50ms, Rebuild::choice},
    {RunItem::relay, 100ms, Rebuild::choice},
};

INSTANTIATE_TEST_SUITE_P(Cast, ARebuildDuringAPreview, ValuesIn(interruptions), by_moment);

}  // namespace
}  // namespace zephra
