// Pits, blades, dung and fire, and the order in which the runner's protections answer them.
#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/contact_rules.hpp"
#include "game/rules/item.hpp"
#include "game/rules/poses.hpp"
#include "game/rules/power_ups.hpp"
#include "game/rules/sky_bonus.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/rules/zephra_mode.hpp"
#include "game/run/damage.hpp"
#include "game/run/speed.hpp"
#include "game/scene/object_motion.hpp"
#include "ui/effects.hpp"

namespace zephra {

namespace {

constexpr auto back_jump_delay = 700ms;
constexpr double back_jump_speed = 1000;
constexpr double fire_throw_speed = 800;

constexpr auto slow_time = 800ms;
constexpr int stagger_speed_step = 3;
constexpr int dung_speed_step = 2;

// What follows the helping hands and the decoy.
void be_rescued(Game& game) {
    // A rescued runner has its full count of jumps again.
    game.jump_count = 0;
    end_zephra_mode(game);
    start_invincibility(game, BlinkMode::red);
}

// Throws the runner back up out of the pit. The flag and the jump block are lifted before the
// checks, so a runner that is not thrown, because its time is up or it flies by now, does not stay
// blocked.
void back_jump(Game& game) {
    game.gameVars.backJump = false;
    // Also when the fall took the last of the time, since a revival may yet carry the run on.
    game.timers.after(100ms, [&game] { game.state.jump_block = false; });
    if (game.state.game_time <= 0 || !is_playing(game) || game.state.fly) return;
    game.runner.run.body().set_velocity(0, -back_jump_speed);
    character::play(game, Pose::jump);
    // The throw counts as the first jump, so the player has one jump fewer left in the air.
    game.jump_count = 1;
}

// Jumping stays blocked for 800 ms: 700 until back_jump and 100 more after it. An invincible
// runner takes no damage but is thrown back like any other, and a shield it carries is used up.
void suffer_fall(Game& game) {
    State& state = game.state;
    state.jump_block = true;
    state.jump_line = false;
    state.action = Action::dead;
    set_speed(game, game.target_speed);
    if (!is_invincible(game)) {
        take_damage(game, DamageKind::fall);
    } else if (state.item_shield) {
        break_shield(game);
    }
    game.gameVars.backJump = true;
    restart(game, game.ti.backJump, back_jump_delay, [&game] { back_jump(game); });
}

void take_hit(Game& game, DamageKind kind) {
    take_damage(game, kind);
    // A second hit within the second restarts the wait, so the pose recovers a full second after
    // the last hit.
    restart(game, "hit_pose", 1000ms, [&game] { recover_pose(game); });
}

void smash(Game& game, RunObject& hazard) {
    play_sound(game, game.snd.item_breck);
    fling_object(game, hazard);
}

// A runner that is seen to blink lets hazards pass through.
void shrug_off(Game& game, RunObject& hazard) {
    if (game.current_blink_mode == BlinkMode::none) smash(game, hazard);
}

void reward_block(Game& game, RunObject& enemy) {
    smash(game, enemy);
    add_score(game, balance.defenseBonus);
    showBonusScore(game, join("Score + ", balance.defenseBonus));
}

// Damage, then 800 ms at a low speed step. The pitch is left alone once game_time is down to 10 or
// less.
void stagger(Game& game) {
    take_hit(game, DamageKind::enemy);
    game.state.slow = true;
    set_speed(game, stagger_speed_step);
    if (game.state.game_time > 10) pitch(game, game.mySource, 1);
    restart(game, "stagger", slow_time, [&game] {
        game.state.slow = false;
        // Speeds up only if the stagger's own step still holds. A step set in the meantime, such
        // as the 2 of tread_in or the 12 of a hawk's flight, stays as it is.
        if (game.speed_step == stagger_speed_step) set_speed(game, game.target_speed);
    });
}

// Takes back what tread_in slowed: the speed, the runner's animation and the pitch of the music
// source.
void pull_free(Game& game) {
    game.state.slow = false;
    game.runner.run.set_time_scale(1);
    pitch(game, game.mySource, 1);
    set_speed(game, game.target_speed);
}

void tread_in(Game& game, RunObject& dung) {
    take_hit(game, DamageKind::huddle);
    play_sound(game, game.snd.beat_it);
    dung.dung.hide();
    dung.dung_2.show();
    game.state.slow = true;
    set_speed(game, dung_speed_step);
    game.runner.run.set_time_scale(0.5);
    if (game.view_character == Character::zephra) character::play(game, Pose::bit_it);
    if (game.state.game_time > 10) pitch(game, game.mySource, 0.8);
    restart(game, game.ti.recover_tome, slow_time, [&game] { pull_free(game); });
}

// The runner is thrown upwards, and as in back_jump this counts as its first jump.
void burn(Game& game) {
    take_hit(game, DamageKind::fire);
    game.runner.run.body().set_velocity(0, -fire_throw_speed);
    game.jump_count = 1;
}

}  // namespace

// The main timer resumes and the zephra mode ends whatever follows, even when the run is over. A
// fall during the sky bonus just ends the bonus: it is asked about before the helping hands, so
// none of them is spent on it.
void fall_into_pit(Game& game) {
    game.ti.main_timer.resume();
    end_zephra_mode(game);
    if (game.state.sky) return end_sky_bonus(game);
    if (!is_playing(game)) return;
    if (item::use(game, RunItem::buddha_hands)) {
        be_rescued(game);
    } else {
        suffer_fall(game);
    }
}

// The protections are asked from the shield down to the decoy, and the first that holds answers
// alone. The decoy stands last because asking for it spends one: with a shield up, a block under
// way or invincibility running, the count stays untouched.
void meet_enemy(Game& game, RunObject& enemy) {
    if (game.state.item_shield) {
        break_shield(game);
    } else if (character::defense(game)) {
        reward_block(game, enemy);
    } else if (is_invincible(game)) {
        shrug_off(game, enemy);
    } else if (item::use(game, RunItem::bunsin)) {
        be_rescued(game);
        fling_object(game, enemy);
    } else {
        stagger(game);
    }
}

// A flower on the obstacle is picked before anything can hurt, even with a shield up. There is no
// decoy here, so without shield or invincibility the hit lands.
void meet_obstacle(Game& game, RunObject& obstacle) {
    const bool is_dung = obstacle.name2 == ObjectType::dung;
    if (obstacle.flower.visible()) {
        pick_flower(game, obstacle);
    } else if (game.state.item_shield) {
        crack_shield(game);
    } else if (is_invincible(game)) {
        // Other obstacles are left standing by an invincible runner.
        if (is_dung) shrug_off(game, obstacle);
    } else if (is_dung) {
        tread_in(game, obstacle);
    } else {
        burn(game);
    }
}

}  // namespace zephra
