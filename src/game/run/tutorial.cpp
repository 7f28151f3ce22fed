#include "game/run/tutorial.hpp"

#include <iterator>

#include "app/audio.hpp"
#include "app/storage/settings_file.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/intro.hpp"
#include "game/run/jump.hpp"
#include "game/run/pause.hpp"
#include "game/run/speed.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/launch_button.hpp"
#include "ui/messages.hpp"

namespace zephra {

namespace {

constexpr auto music_fade = 2400ms;
constexpr const char* open_road = "tutorial_ready";

void load_lesson(Game& game, const char* name) {
    load_data(game, Stage::tutorial(name), {.is_ready = true});
}

void walk(Game& game) {
    game.runner.run.set_time_scale(0.5);
}

void wait_in_the_wings(Game& game) {
    load_pet(game, std::nullopt);
    reset_character(game, Character::zephra, Swap::init);
    walk(game);
}

void cue_music(Game& game) {
    game.timers.after(4000ms, [&game] { play_music(game, game.tracks.music_2); });
}

void villain_passes(Game& game) {
    send_villain_across(game, {});
}

void give_chase(Game& game) {
    set_speed(game, 2);
    // Where it waited, the floor may not have reached yet.
    game.runner.run.set_y(standing_y).body().set_velocity(0, 0);
    game.tweens.to(game.runner.run, {.x = runner_home_x(game), .time = 600ms, .then = [&game] {
                                         game.gameVars.tutorial_lock = true;
                                     }});
}

void pick_up_the_pace(Game& game) {
    set_speed(game, balance.speedNormal);
    game.runner.run.set_time_scale(1);
}

// The button shows, but takes no touch until the lesson asks for one. A pet that cannot be read is named and
// the lesson goes on without it: stopped here, the script would hold the player in the tutorial for good.
void lend_pet(Game& game) {
    game.engine.errors.guard([&game] { load_pet(game, Pet::nin_v); });
    game.state.possible_pet_skill = true;
    game.tweens.to(game.elements.btn_launch.play(), {.alpha = 1, .time = 200ms});
}

// Pausing here, ahead of the line, lets that fade in.
void offer_skill(Game& game) {
    show_launch_button(game, 0ms);
    pause(game, {.silent = true});
}

void graduate(Game& game) {
    cancel_pet_timers(game);
    withdraw_pet_skill(game);
    load_pet(game, game.pet);
    game.gameVars.tutorial = false;
    load_data(game, Stage::lobby(), {.is_ready = true});
    game.sceneFunctions.select_menu(Menu::ready, true);
    game.tweens.to(game.elements.gray_bg, {.alpha = 0.3, .time = 200ms});

    game.audio.fade_out(music_channel, music_fade);
    game.timers.after(2700ms, [&game] {
        if (game.state.ready && !game.gameVars.tutorial) play_music(game, game.tracks.music_ready);
    });

    game.dataTable.tutorial = true;
    saveData(game);
    game.sceneFunctions.back_in_lobby();
}

// A change of the instruction line.
struct Line {
    enum Change { none, fade_in, at_once, close } change = none;
    int number = 0;
};

constexpr Line say(int number) {
    return {Line::fade_in, number};
}
constexpr Line shout(int number) {
    return {Line::at_once, number};
}
constexpr Line hush{Line::close};

// What the world stands still for.
enum class Await { nothing, jump, skill };

struct Step {
    Millis wait;  // since the step before, or since the player answered it
    Line line;
    const char* load = nullptr;
    void (*act)(Game&) = nullptr;
    Await await = Await::nothing;
    Line line_after;  // the answer
};

// The tutorial's maps are laid out to these times: change one, and a lesson's object comes early or late.
constexpr Step tutorialSteps[] = {
    {500ms, say(1)},
    {.wait = 500ms, .act = cue_music},
    {.wait = 2500ms, .line = say(2), .act = villain_passes},
    {.wait = 2000ms + 10ms, .load = "tutorial1_jump"},  // the villain takes two seconds
    {.wait = 200ms, .line = say(3), .act = give_chase},
    {1400ms, hush},

    // The jump
    {200ms, say(4)},
    {.wait = 500ms, .load = "tutorial2_w_jump", .await = Await::jump},
    {500ms, say(5)},

    // The double jump
    {2000ms, say(6)},
    {1500ms, say(7)},
    {.wait = 400ms, .await = Await::jump, .line_after = shout(8)},
    {.wait = 150ms, .load = "tutorial3_Jumpball", .await = Await::jump},

    // The jump ball
    {.wait = 1500ms, .line = say(9), .act = walk},
    {2500ms, hush},
    {1100ms, say(10)},
    {.wait = 330ms, .await = Await::jump, .line_after = shout(11)},
    {1500ms, say(12), open_road, pick_up_the_pace},

    // The wire
    {1600ms, say(13), "tutorial4_wire"},
    {1300ms, say(14)},
    {.wait = 400ms, .await = Await::jump, .line_after = shout(15)},
    {.wait = 150ms, .await = Await::jump, .line_after = hush},
    {500ms, say(16), open_road},
    {2000ms, hush},

    // The leap off a wire
    {500ms, say(17)},
    {2500ms, hush, "tutorial5_wirejump"},
    {1200ms, say(18)},
    {.wait = 350ms, .await = Await::jump},
    {.wait = 300ms, .line = shout(19), .await = Await::jump},
    {.wait = 650ms, .line = shout(20), .load = open_road, .await = Await::jump, .line_after = hush},
    {500ms, say(21)},
    {1500ms, hush},

    // The pet's skill
    {500ms, say(22)},
    {1500ms, hush},
    {.wait = 500ms, .load = "tutorial6_ninjav", .act = lend_pet},
    {500ms, say(23)},
    {700ms, hush},
    {.wait = 1500ms, .line = say(24), .act = offer_skill, .await = Await::skill, .line_after = hush},
    {650ms, shout(25)},
    {1500ms, hush},

    {650ms, shout(26)},
    {.wait = 2500ms, .line = hush, .act = graduate},
};

static_assert(std::size(tutorialSteps) == 42);

void show(Game& game, Line line) {
    if (line.change == Line::close) {
        t_message_close(game);
    } else if (line.change != Line::none) {
        t_message(game, game._s(join("tutorial_", line.number)), line.change == Line::at_once);
    }
}

void run_tutorial_step(Game& game, std::size_t index);

void go_on(Game& game, std::size_t index) {
    if (index + 1 == std::size(tutorialSteps)) return;
    game.device.print(join("-----exec : ", index + 1));
    run_tutorial_step(game, index + 1);
}

// Looks once a frame, so the script keeps the same pace with the world however long the player takes.
void poll_answer(Game& game, std::size_t index) {
    const Step& step = tutorialSteps[index];
    if (!(step.await == Await::jump ? game.gameVars.jump : game.gameVars.skill)) {
        game.timers.next_frame([&game, index] { poll_answer(game, index); });
        return;
    }
    show(game, step.line_after);
    if (step.await == Await::skill) {
        load_lesson(game, open_road);
        resume(game);
    }
    go_on(game, index);
}

void perform(Game& game, std::size_t index) {
    const Step& step = tutorialSteps[index];
    if (step.load) load_lesson(game, step.load);
    if (step.act) step.act(game);
    show(game, step.line);
    if (step.await == Await::nothing) return go_on(game, index);

    pause(game, {.silent = true});
    game.gameVars.jump = game.gameVars.skill = false;
    game.gameVars.jump_ready = step.await == Await::jump;
    poll_answer(game, index);
}

void run_tutorial_step(Game& game, std::size_t index) {
    game.timers.after(tutorialSteps[index].wait, [&game, index] { perform(game, index); });
}

}  // namespace

void start_tutorial(Game& game) {
    GameVars& vars = game.gameVars;
    if (vars.tutorial || game.state.is_start) return;
    game.device.print("tutorial");
    game.sceneFunctions.select_menu(Menu::game, true);
    game.group.ready.hide();
    game.elements.gray_bg.set_alpha(0);

    vars.tutorial = true;
    vars.jump_ready = vars.tutorial_lock = game.state.jump_block = false;
    game.last_level = 1;
    game.jump_count = 0;
    load_lesson(game, open_road);
    game.audio.fade_out(music_channel, music_fade);
    listen_for_jumps(game, true);

    cancel_swap_timers(game);
    game.tweens.to(game.runner.run, {.x = game.W + 100, .time = 200ms});
    game.timers.after(200ms, [&game] { wait_in_the_wings(game); });
    run_tutorial_step(game, 0);
}

}  // namespace zephra
