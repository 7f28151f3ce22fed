/*
 * Checks what sets each playable character apart. A table pairs characters with a sign that their
 * ability has acted, and one parameterized test runs each through a minute of obstacles until that
 * sign is seen. The remaining tests take single rules: a sheet that cannot be read, the text on
 * the cards, the glide, the two kinds of invincible flight, the release of sheets, and blocking.
 * They steer the run by writing to the game state directly, then step the clock and look at the
 * result.
 */
#include "game/rules/character.hpp"

#include "cast_test.hpp"
#include "game/lobby/character_card.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/damage.hpp"
#include "ui/reward.hpp"

namespace zephra {
namespace {

// One row of the table. The id also names the test case, through by_id.
struct Ability {
    Character id;
    // A plain function pointer, so the lambdas in the table cannot capture and must read what they
    // need from the game.
    bool (*acts)(Game&);
};

bool jumps_thrice(Game& game) {
    return game.jump_count == 3;
}

// Some abilities show in the runner's current sequence, others in the state. Where checkSuper is
// used a second condition goes with it, so that the super state alone does not count.
const Ability abilities[] = {
    {Character::zephra, [](Game& game) { return game.runner.run.sequence() == "bit_it"; }},
    {Character::dure, jumps_thrice},
    {Character::dure_v, jumps_thrice},
    {Character::vivo, [](Game& game) { return game.runner.run.sequence() == "attack"; }},
    {Character::master, [](Game& game) { return game.state.zephra && character::checkSuper(game); }},
    {Character::davo_riz, [](Game& game) { return game.state.bonus_gold_rate == 1.5; }},
    {Character::zi_ruza, [](Game& game) { return game.speed_step == 8 && character::checkSuper(game); }},
    {Character::zephra_b, [](Game& game) { return game.runner.run.sequence() == "fly_slow"; }},
};

class EveryCharacter : public CastTest, public WithParamInterface<Ability> {
protected:
    // Stays true once set, since an ability may show for a few frames and be over before the
    // minute ends.
    bool acted = false;

    // Steps a frame at a time and asks after each whether the ability is showing. A wait in one
    // piece could miss a short one.
    void watch(Millis time) {
        for (Millis gone{}; gone < time; gone += 1000.0ms / 60) {
            // Tops the run time up before it is spent, and after a death, so that a clumsy run
            // still lasts the full minute.
            if (state().game_time < 2 || state().action == Action::dead) state().game_time = 25;
            step();
            acted = acted || GetParam().acts(game());
        }
    }

    void hold_jump(Millis time) {
        press({5, H / 2});
        watch(time);
        release({5, H / 2});
    }
};

TEST_P(EveryCharacter, RunsAMinuteAndShowsItsAbility) {
    equip(GetParam().id);
    TestMap map = obstacle_course();
    for (int column = 500; column < 800; column += 5) map.put(column, ObjectType::tang1, 4);
    run_on(map);
    // The sprite found under the character's own name must be the runner, which shows that the
    // right sheet was loaded.
    EXPECT_EQ(locate(text_of(GetParam().id)).node, runner());

    // Ten rounds of 3 x 200 ms and 5400 ms make 60 seconds.
    for (int round = 0; round < 10; ++round) {
        for (int jumps = 0; jumps < 3; ++jumps) hold_jump(200ms);
        // Alternates plenty of time with little. From 10 the time falls to about 4.6 within the
        // round, low enough for the ability that wakes when time runs short.
        state().game_time = round % 2 == 0 ? 60 : 10;
        watch(5400ms);
    }
    EXPECT_TRUE(acted);
    EXPECT_FALSE(state().game_over);
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryCharacter, ValuesIn(abilities), by_id);

class CharacterTest : public CastTest {
protected:
    // Two jumps from the floor and the finger held down; gives the height at which zephra_b began to glide.
    double glide() {
        EXPECT_TRUE(wait_until([&] { return stands(); }));
        jump();
        wait(250ms);
        jump();
        wait(250ms);
        // Read before the press, because the press is what starts the glide.
        const double height = runner().y();
        press({5, H / 2});
        return height;
    }
};

// The lobby's runner is taken away before the new one is made: he would be gone, and with him every START.
TEST_F(CharacterTest, ARunnerWhoseSheetCannotBeReadIsNeitherSwappedInNorSold) {
    const auto open_characters = [&] {
        tap(locate("btn_chracter.png").box.center() - engine::Vec2{25, 0});
        wait(1s);
    };
    // A route by which a player could come to load the broken sheet: its name for messages,
    // whether the character is owned beforehand, and the taps that follow it.
    struct Way {
        const char* where;
        bool owned;
        std::function<void()> taps;
    };
    const Way ways[] = {
        {"the character select", true,
         [&] {
             open_characters();
             choose("btn/select.png");
             choose("btn_exit.png");
         }},
        {"the relay's preview", true,
         [&] {
             choose("ready_start.png");
             wait(1s);
             tap(find_all(item_icon(RunItem::relay)).front().box.center());
             choose("btn_exit.png");
         }},
        {"the character shop", false,
         [&] {
             open_characters();
             tap(locate("Dure").box.center() + engine::Vec2{0, 68});  // the buy button beneath the name
             wait(350ms);
             if (shows("btn_check.png")) choose("btn_check.png");  // asked only of a sale that goes ahead
             choose("btn_exit.png");
         }},
    };
    for (const Way& way : ways) {
        way.owned ? give(Character::dure) : sql("DELETE FROM item WHERE item_id = 'dure'");
        // Broken before the lobby opens, so that the taps are the first to need the sheet.
        break_resource("data/sheets/dure.json", "{");
        set_player("use_star = 0, gold = 50000, gem = 100");
        to_lobby();
        way.taps();
        // Exactly one error is expected, and taking it also clears it for the next route.
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("dure.json"))) << way.where;
        wait(1s);
        EXPECT_TRUE(stands()) << way.where;
        EXPECT_EQ(game().character, Character::zephra) << way.where;
        EXPECT_NE(stored_setting("equip_character"), "dure") << way.where;
        // 50000 gold and 100 gems: nothing may be charged, even by the shop.
        EXPECT_EQ(stored("SELECT gold + gem FROM user"), 50100) << way.where;
        // The flag compares as 1 or 0, so an owned character is kept and an unowned one is not
        // added.
        EXPECT_EQ(stored("SELECT count(*) FROM item WHERE item_id = 'dure'"), way.owned) << way.where;
        start_run();
    }
}

TEST_F(CharacterTest, ACardSellsItsOwnNinjasAbility) {
    to_lobby();
    // Spelling out the first pair fixes the type that the braced ones after it take.
    for (const auto& [id, line] : {std::pair{Character::dure, "Triple jump"},
                                   {Character::vivo, "Blocks 40% of blades"},
                                   {Character::master, "Safe in Zephra Time"}}) {
        const engine::Group card = engine().display.stage().add_group();
        create_character(game(), card, {.id = id});
        EXPECT_TRUE(shows(line)) << line;
        card.remove();
    }
}

TEST_F(CharacterTest, TheGlideLastsHalfASecondOrUntilTheFingerLiftsAndComesOnceAJump) {
    equip(Character::zephra_b);
    run_on();
    for (const Millis held : {200ms, 500ms}) {
        const double height = glide();
        wait(held);
        // The shorter glide ends with the finger; the longer one has to end by itself with the
        // finger still down.
        if (held < 500ms) release({5, H / 2});
        // The glide climbs 50 a second, and y grows downwards: 10 after 200 ms, 25 after 500 ms.
        // Millis holds fractions, so 200ms / 1s is 0.2 and not 0.
        EXPECT_NEAR(height - runner().y(), 50 * (held / 1s), 2);
        wait(30ms);
        EXPECT_EQ(runner().body().gravity_scale(), 1);

        release({5, H / 2});
        press({5, H / 2});
        wait(50ms);
        // A positive speed is a fall: a second press in the same jump starts no new glide.
        EXPECT_GT(runner().body().velocity().y, 0);
        release({5, H / 2});
    }
}

TEST_F(CharacterTest, AJumpThatABallHoldsBackDoesNotCutAGlideShort) {
    equip(Character::zephra_b);
    run_on();
    glide();
    // Well within the half second, so the glide cannot have run out by itself when the poses are
    // tried.
    wait(100ms);
    // With the flag set the glide goes on; the same pose without it ends the glide and restores
    // gravity.
    character::play(game(), Pose::jump, true);
    EXPECT_EQ(runner().sequence(), "fly_slow");
    character::play(game(), Pose::jump);
    EXPECT_EQ(runner().body().gravity_scale(), 1);
    release({5, H / 2});
}

TEST_F(CharacterTest, TheBearComesWithTheCelebrationAndLeavesASecondAfterTheHighFlight) {
    equip(Character::master);
    run_on();
    ASSERT_TRUE(wait_until([&] { return stands(); }));
    // Discards earlier sounds, so that the one found below must come from the celebration.
    take_events();
    jump();
    // One short of the full count, so that what happens next in the run starts the celebration.
    state().zephra_time = balance.zephraTime - 1;
    ASSERT_TRUE(wait_until([&] { return character::checkSuper(game()); }, 300ms));
    wait(150ms);
    EXPECT_NEAR(find_all("eff_dazi").at(0).alpha, 0.6, 0.01);
    EXPECT_THAT(take_events(harness::Event::Kind::sound), Contains(EndsWith("bear_skill.mp3")));

    ASSERT_TRUE(wait_until([&] { return !state().zephra; }, 3s));
    wait(950ms);
    // The two checks bracket the second: still protected at 950 ms, over at 1050 ms. The effect
    // may take a little longer to fade.
    EXPECT_TRUE(is_invincible(game()));
    wait(100ms);
    EXPECT_FALSE(character::checkSuper(game()));
    wait(250ms);
    EXPECT_FALSE(shows("eff_dazi"));
}

TEST_F(CharacterTest, TheSpurtOutlastsARefillByASecondUnlessItHasBegunAgain) {
    equip(Character::zi_ruza);
    run_on();
    // Sets the remaining run time and lets the game go on from there.
    const auto leave = [&](double seconds, Millis time) {
        state().game_time = seconds;
        wait(time);
    };
    leave(4.9, 300ms);
    EXPECT_TRUE(shows("eff_spurt"));
    EXPECT_EQ(game().speed_step, 8);

    // The refill to 5.5 drops below 4.9 again after 0.6 seconds, before the extra second is up.
    // The spurt therefore carries on and still protects at 1.5 seconds.
    leave(5.5, 1500ms);
    EXPECT_TRUE(is_invincible(game()));

    // With 20 seconds left it cannot restart, so it ends between 0.9 and 1.4 seconds later.
    leave(20, 900ms);
    EXPECT_TRUE(is_invincible(game()));
    wait(500ms);
    EXPECT_FALSE(is_invincible(game()));
    EXPECT_FALSE(shows("eff_spurt"));
}

TEST_F(CharacterTest, ARunnerWhoLeavesTheScreenLetsItsSheetGo) {
    equip(Character::vivo);
    to_lobby();
    for (const Character shown : all_ids<Character>) {
        reset_character(game(), shown);
        wait(100ms);
        for (const Character id : all_ids<Character>) {
            const bool held = engine().sprites.module(text_of(id)).sheet() != nullptr;
            // Two sheets may be held: that of the character on screen and that of the equipped
            // one, vivo, even while another is shown.
            EXPECT_EQ(held, id == shown || id == Character::vivo)
                << text_of(id) << " after " << text_of(shown);
        }
    }
}

TEST_F(CharacterTest, OnlyVivoBlocksAndHeBlocksTwoInFive) {
    for (const auto& [id, expected] : {std::pair{Character::vivo, 400}, {Character::master, 0}}) {
        equip(id);
        to_lobby();
        int blocks = 0;
        for (int blade = 0; blade < 1000; ++blade) blocks += character::defense(game());
        // The margin is an eighth: 350 to 450 blocks pass for vivo. For master it is 0, so a
        // single block fails.
        EXPECT_NEAR(blocks, expected, expected / 8.0);
        wait(450ms);
        EXPECT_EQ(runner().sequence(), "run");
    }
}

}  // namespace
}  // namespace zephra
