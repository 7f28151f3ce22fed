/*
 * Turns a hit into lost time and a spell of invulnerability. take_damage reports the hit, ends the
 * high flight, plays the effect and takes the time off; whether any time was lost decides how the
 * runner blinks. The spell lives in the flags super and damage and in two timers, one for the
 * blinking and one for the end, and end_invincibility clears them all together.
 */
#include "game/run/damage.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/rules/zephra_mode.hpp"
#include "game/run/stage_map.hpp"
#include "game/scene/hud.hpp"

namespace zephra {

namespace {

// The label tells the stage's designer where, to the nearest 50 columns, players get hurt.
void report_hit(Game& game, DamageKind kind) {
    const int columns_left = map_width(game.mapCells) - game.map_column;
    // With 130 columns left, (130 + 20) / 50 gives 3, so the label says 150.
    const long place = std::lround((columns_left + 20) / 50.0) * 50;
    gaEvent(game, "game", "dmg", join(game.state.current_stage, "/", static_cast<int>(kind), "/", place));
}

void play_damage_effect(Game& game, DamageKind kind) {
    character::play(game, Pose::damage);
    if (game.dataTable.vibrate) game.device.vibrate();
    if (kind == DamageKind::huddle) return;
    play_sound(game, kind == DamageKind::enemy ? game.snd.damage_suriken : game.snd.fall);
}

// What the pet has armed against this kind of hit. It takes the pet a while to arm it again.
double spend_pet_guard(Game& game, DamageKind kind) {
    State& state = game.state;
    double& guard = kind == DamageKind::enemy ? state.pet_decrease_damage : state.pet_decrease_damage_fall;
    // The guard is emptied as it is read, so it softens one hit only.
    const double saved = std::exchange(guard, 0);
    if (saved > 0) {
        skill_reset(game);
        game.elements.pet.play("idle");
    }
    return saved;
}

double time_lost(Game& game, DamageKind kind) {
    if (kind == DamageKind::huddle) return 0;
    // Level 1 is the starting level and takes nothing off.
    const int skill = game.skillLevels[Skill::decrease_damage] - 1;
    const double saved = spend_pet_guard(game, kind);
    if (kind != DamageKind::fall)
        return balance.damageTimeBase - skill * balance.damageTimeSkillDecrRate - saved;

    const double loss = balance.damageTimeBase_fall - skill * balance.damageTimeSkillDecrRate_fall - saved;
    const bool lands_softly = character::now(game, Character::zephra);
    // Four fifths of the loss, rounded to a tenth: 3.3 * 8 is 26.4, which rounds to 26 and gives
    // 2.6.
    return lands_softly ? std::round(loss * 8) / 10 : loss;
}

// The blink timer has to stop as well, or its next tick would change the colour again.
void restore_runner(Game& game) {
    game.ti.damage_color.cancel();
    game.runner.run.set_tint(engine::white).set_alpha(1);
}

// The runner's tint while it blinks red.
constexpr engine::Color hurt{255, 150, 150};

void blink_damage(Game& game, BlinkMode mode) {
    // Stops a blink that is still running; otherwise two timers would set the tint by turns.
    if (game.ti.damage_color) restore_runner(game);

    const bool red = mode == BlinkMode::red;
    game.ti.damage_color = game.timers.every(red ? 100ms : 70ms, [&game, red](engine::Tick tick) {
        // Red shows the runner on odd ticks and hides it on even ones, and the white blink does
        // the opposite.
        const bool odd = tick.count % 2 == 1;
        game.runner.run.set_tint(red ? hurt : engine::white).set_alpha(odd == red ? 1 : 0);
    });
}

}  // namespace

void take_damage(Game& game, DamageKind kind) {
    report_hit(game, kind);
    end_zephra_mode(game);
    play_damage_effect(game, kind);

    const double loss = time_lost(game, kind);
    if (loss > 0) {
        // The clock stops at zero: a loss of 5 with 3 left leaves 0, though the display is given
        // the full -5.
        game.state.game_time = std::max(0.0, game.state.game_time - loss);
        show_time_change(game, -loss);
    }
    start_invincibility(game, loss > 0 ? BlinkMode::red : BlinkMode::blink);
}

void start_invincibility(Game& game, BlinkMode mode, std::optional<Millis> time) {
    game.state.super = game.state.damage = true;
    game.current_blink_mode = mode;
    if (!game.state.is_start) return;

    const bool shows = mode != BlinkMode::none;
    if (shows) blink_damage(game, mode);

    const Millis length = time.value_or(shows ? 2000ms : 700ms);
    engine::Timer& end = game.ti.damage;
    // The earlier end wins. With 700 ms left a new spell of 2000 ms keeps the old end, while with
    // 2000 ms left one of 700 ms replaces it. The blink has already changed to the new mode either
    // way.
    if (end && end.time_left() <= length) return;
    end.cancel();
    end = game.timers.after(length, [&game] { end_invincibility(game); });
}

void end_invincibility(Game& game) {
    // Outside a spell the tint and alpha are left as they are, since callers such as catch_wire
    // come here without checking.
    if (game.state.damage || game.ti.damage_color) restore_runner(game);
    game.ti.damage.cancel();
    game.state.super = game.state.damage = false;
}

bool is_invincible(Game& game) {
    const bool by_ability = character::checkSuper(game);
    if (by_ability) game.current_blink_mode = BlinkMode::none;
    // The other flags have ends of their own, so the runner can stay invincible after
    // end_invincibility.
    const State& state = game.state;
    return by_ability || state.super || state.super_line || state.super_ride || state.super_pet ||
           state.super_shield || state.super_speed;
}

}  // namespace zephra
