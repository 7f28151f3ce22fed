/*
 * Plays the runner's animations and runs the characters' abilities. Callers report moments of the
 * run, such as a clock tick or the start of a flight, and activate and deactivate turn these into
 * calls of the current character's hooks, with `active` keeping a hook from running twice in a
 * row. The abilities of master and zi_ruza also set `super`, which lasts until a timer started at
 * their end fires. changeLayout has to come first, since an ability starts only if its character
 * is the current one.
 */
#include "game/rules/character.hpp"

#include <utility>

#include "app/audio.hpp"
#include "game/rules/layout.hpp"

namespace zephra {

struct Abilities {
    // Set by changeLayout; while it is absent `now` is false for each character.
    std::optional<Character> current;
    // Absent before the first pose, and again after a resume without one.
    std::optional<Pose> nowAni;
    bool active = false;
    bool super = false;  // outlasts `active` until `release` fires
    bool game_over = false;
    // Taken back when a glide ends, so the next glide needs a new canActivate.
    bool may_glide = false;
    engine::Timer release;
    engine::Timer glide_end;
    engine::Timer block_end;
    ById<Character, engine::Sprite> charsEffects;
};

// The pose's number is the index, so the names must keep the order of the enum: roll_reverse is 9
// and gives "roll reverse". A new pose goes into the same spot in both.
std::string_view set_name(Pose pose) {
    constexpr auto names = texts("attack", "bit_it", "damage", "fly", "fly_slow", "jump", "ride", "ride_line",
                                 "roll", "roll reverse", "run");
    return names[static_cast<std::size_t>(pose)];
}

namespace character {
namespace {

constexpr auto block_time = 400ms;
constexpr double glide_lift = 50;

void deactivate(Game& game);

void show_effect(Game& game, Character owner, double alpha = 1) {
    const engine::Sprite effect = game.abilities->charsEffects[owner];
    // Stops a fade-out that may still be running, which would otherwise pull the alpha back to 0.
    game.tweens.cancel(effect);
    game.tweens.to(effect.play(), {.alpha = alpha, .time = 100ms});
}

void hide_effect(Game& game, Character owner) {
    game.tweens.to(game.abilities->charsEffects[owner], {.alpha = 0, .time = 200ms});
}

void become_super(Game& game) {
    // A release left over from the previous use would end the new one early.
    game.abilities->release.cancel();
    game.abilities->super = true;
}

void release_super(Game& game, Character owner, Millis delay) {
    // Holds the owner itself, because `current` may name another character by the time this fires.
    game.abilities->release = game.timers.after(delay, [&game, owner] {
        game.abilities->super = false;
        hide_effect(game, owner);
        // The doubled animation speed from start_spurt lasts as long as `super`, not just as long
        // as the ability.
        if (owner == Character::zi_ruza) game.runner.run.set_time_scale(1);
    });
}

void summon_bear(Game& game) {
    become_super(game);
    show_effect(game, Character::master, 0.6);
    play_sound(game, game.snd.bear_skill);
}

// The protection outlasts the landing, and longer at higher levels: with a base of 1000 ms and a
// rate of 50 ms, level 10 gives 1500 ms.
void dismiss_bear(Game& game) {
    release_super(game, Character::master,
                  balance.daziLandingTimeBase + game.state.level * balance.daziLandingTimeLevelRate);
}

void start_spurt(Game& game) {
    become_super(game);
    show_effect(game, Character::zi_ruza);
    game.runner.run.set_time_scale(2);
}

void end_spurt(Game& game) {
    // gameOver sets `game_over` before it deactivates, so a spurt that the end of the run cuts off
    // is released without the usual delay.
    release_super(game, Character::zi_ruza, game.abilities->game_over ? 0ms : balance.mrParkReleaseDelay);
}

void start_glide(Game& game) {
    // Without gravity the runner keeps this steady upward speed until end_glide.
    game.runner.run.body().set_gravity_scale(0).set_velocity(0, -glide_lift);
    play(game, Pose::fly_slow);
    game.abilities->glide_end = game.timers.after(balance.zephraBFlyTimeBase, [&game] { deactivate(game); });
}

void end_glide(Game& game) {
    // A pose or endFly can end the glide before its time; a timer left running could then cut the
    // next glide short.
    game.abilities->glide_end.cancel();
    game.abilities->may_glide = false;
    game.runner.run.body().set_velocity(0, 0).set_gravity_scale(1);
}

struct Hooks {
    void (*activate)(Game&) = nullptr;
    void (*deactivate)(Game&) = nullptr;
};

// Characters not listed keep null hooks, and activate calls its hook unchecked, so it may be asked
// only for the ones set here.
constexpr auto abilityHooks = [] {
    auto hooks = ById<Character, Hooks>::filled({});
    hooks[Character::master] = {summon_bear, dismiss_bear};
    hooks[Character::zi_ruza] = {start_spurt, end_spurt};
    hooks[Character::zephra_b] = {start_glide, end_glide};
    return hooks;
}();

// Once active, further calls do nothing until deactivate clears the flag. `time` relies on this,
// as it asks again on tick after tick.
void activate(Game& game, Character id) {
    if (now(game, id) && !std::exchange(game.abilities->active, true)) abilityHooks[id].activate(game);
}

void deactivate(Game& game) {
    if (std::exchange(game.abilities->active, false)) abilityHooks[*game.abilities->current].deactivate(game);
}

void deactivate(Game& game, Character id) {
    if (now(game, id)) deactivate(game);
}

// Without a pose the animation goes on from where it paused.
void animate(Game& game, std::optional<Pose> pose) {
    // Having no pose counts as different from fly_slow, so resuming an animation ends a glide too.
    if (pose != Pose::fly_slow) deactivate(game, Character::zephra_b);
    pose ? game.runner.run.play(set_name(*pose)) : game.runner.run.play();
    game.abilities->nowAni = pose;
    game.group.character_ui.to_front();

    // Asks for `super` and not for `active`, so the effect still follows the running pose during
    // the release delay.
    if (now(game, Character::zi_ruza) && checkSuper(game)) {
        pose == Pose::run ? show_effect(game, Character::zi_ruza) : hide_effect(game, Character::zi_ruza);
    }
}

}  // namespace

void loadEffects(Game& game) {
    // Mirror mode turns the labels back so that they can be read; the effects must face as the runner does.
    const engine::Group effects = game.group.character_ui.add_group();
    effects.set_x_scale(game.state.reverse ? -1 : 1).to_back();

    const auto sheets = game.engine.sprites.factory({"eff_dazi", "eff_spurt"});
    game.abilities->charsEffects[Character::master] = effects.add_sprite(
        sheets, "eff_dazi", {.x = 30, .y = 40, .alpha = 0, .scale = 1.3, .blend = engine::Blend::add});
    game.abilities->charsEffects[Character::zi_ruza] =
        effects.add_sprite(sheets, "eff_spurt", {.x = 110, .y = 35, .alpha = 0});
}

void changeLayout(Game& game, Character id) {
    // Must precede the change of `current`, by which the hook is found; otherwise the new
    // character's hook would be called for the old one's ability.
    deactivate(game);
    game.abilities->current = id;
    game.runner = createLayout(game, id);
}

void play(Game& game, Pose pose, bool keep) {
    // A pending return from vivo's block would otherwise replace the new pose partway through.
    game.abilities->block_end.cancel();
    if (keep && checkActive(game, Character::zephra_b)) return;
    animate(game, pose);
}

void play(Game& game) {
    animate(game, std::nullopt);
}

void end_attack(Game& game) {
    play(game, game.state.action == Action::ride ? Pose::ride : Pose::run);
}

std::optional<Pose> nowAni(Game& game) {
    return game.abilities->nowAni;
}

bool now(Game& game, Character id) {
    return game.abilities->current == id;
}

// Raises a slow step and leaves a faster one alone: with a super speed of 12, a step of 8 becomes
// 12 and one of 15 stays 15.
int speed(Game& game, int step) {
    return checkActive(game, Character::zi_ruza) ? std::max(step, balance.mrParkSuperSpeed) : step;
}

void time(Game& game, double seconds_left) {
    if (seconds_left <= 0 || seconds_left > balance.mrParkActiveTime) {
        deactivate(game, Character::zi_ruza);
    } else if (seconds_left < balance.mrParkActiveTime) {
        activate(game, Character::zi_ruza);
    }
}

// The chance rises with the level: a base of 0.1 and a rate of 0.01 give 0.2 at level 10, so a
// draw of 0.19 blocks and 0.2 does not. Other characters return before a number is drawn.
bool defense(Game& game) {
    const double chance = balance.vivoDefenseBase + game.state.level * balance.vivoDefenseLevelRate;
    if (!now(game, Character::vivo) || game.random.fraction() >= chance) return false;

    play(game, Pose::attack);
    // Set after the pose, because play cancels this very timer.
    game.abilities->block_end = game.timers.after(block_time, [&game] { end_attack(game); });
    return true;
}

void zephraOlle(Game& game) {
    activate(game, Character::master);
}

void zephraEnd(Game& game) {
    deactivate(game, Character::master);
}

void canActivate(Game& game, bool allowed) {
    game.abilities->may_glide = allowed;
}

void startFly(Game& game) {
    if (game.abilities->may_glide) activate(game, Character::zephra_b);
}

void endFly(Game& game) {
    deactivate(game, Character::zephra_b);
}

bool checkActive(Game& game, Character id) {
    return now(game, id) && game.abilities->active;
}

bool checkSuper(Game& game) {
    return game.abilities->super;
}

void gameStart(Game& game) {
    game.abilities->game_over = false;
}

void gameOver(Game& game) {
    game.abilities->game_over = true;
    deactivate(game);
}

}  // namespace character
}  // namespace zephra
