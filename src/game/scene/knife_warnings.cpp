/*
 * Blinks a laser beam and a danger sign at a knife's height, then throws the knife 2000 ms later.
 * Each warning takes the next lane in a ring, and the lane's launch timer doubles as the sign that
 * it is warning: the beam's chain of tweens and the cancelling both test it. The lanes must have
 * been created first. Callbacks keep references to the lane and the knife, so both must stay in
 * place until the lane's timers and tweens have ended.
 */
#include "game/scene/knife_warnings.hpp"

#include <algorithm>

#include "app/audio.hpp"

namespace zephra {

namespace {

constexpr auto warning_time = 2000ms;
constexpr int blinks = 20;
constexpr double knife_speed = 1200;

struct Lane {
    engine::Group laser;
    engine::Image beam;
    engine::Group sign;
    engine::Image warning1, warning2;

    engine::Timer launch;  // runs for as long as the lane warns
    engine::Timer sign_blink;
    // Kept so that a lane taken again before it has gone dark can call this off, or it would put
    // out the new warning.
    engine::Timer going_dark;
};

}  // namespace

struct KnifeWarnings {
    std::array<Lane, 9> lanes;
    std::size_t next = 0;
    Millis last_warning_time{};
};

namespace {

// Lanes that light up together make one sound.
void sound_warning(Game& game) {
    Millis& last = game.knife_warnings->last_warning_time;
    const Millis now = game.gameVars.tPrevious;
    if (now - last > 20ms && !game.state.game_over) play_sound(game, game.snd.warning);
    // Noted even when no sound was made, so calls at 1000, 1015 and 1030 ms make one sound: every
    // gap is 15 ms, although the third comes 30 ms after the first.
    last = now;
}

// Each step is quicker and thinner than the one before, and the last leaves the beam lit.
void blink_laser(Game& game, Lane& lane, int step) {
    // Steps 20 down to 2 take 209 * 8 = 1672 ms together, so the beam stands lit for about the
    // last 328 ms. Losing the launch timer or `play` ends the chain at its next step.
    if (!game.state.play || !lane.launch || step <= 1) return;
    const bool lighting = step % 2 == 0;
    if (lighting) sound_warning(game);
    game.tweens.to(lane.beam, {.alpha = lighting ? 1 : 0,
                               .height = lighting ? step + 4 : 2,
                               .time = step * 8ms,
                               .then = [&game, &lane, step] { blink_laser(game, lane, step - 1); }});
}

void light_laser(Game& game, Lane& lane, double y) {
    lane.beam.set_height(4);
    lane.laser.set_alpha(0.4).set_y(y);
    blink_laser(game, lane, blinks);
    game.tweens.to(lane.laser, {.alpha = 1, .time = warning_time});
    // Waits out the brightening, so the fade begins as the knife is due to leave.
    game.tweens.to(lane.laser, {.alpha = 0, .delay = warning_time, .time = 350ms});
}

void show_sign(Game& game, Lane& lane, double y) {
    lane.sign.to_front().show().set_y(y);
    // A tick every 2000 / 20 = 100 ms, with the first picture on even counts and the second on odd
    // ones.
    lane.sign_blink = game.timers.every(
        warning_time / blinks,
        [&lane](engine::Tick tick) {
            lane.warning1.set_visible(tick.count % 2 == 0);
            lane.warning2.set_visible(tick.count % 2 != 0);
        },
        blinks);
}

void throw_knife(Game& game, const Lane& lane, const RunObject& knife) {
    // Hidden before the test below, so the sign of a parked knife goes away too.
    lane.sign.hide();
    if (!knife.node.visible()) return;  // parked while it waited
    knife.body().set_active(true).set_velocity(knife_speed, 0);
    play_sound(game, game.snd.throw_knife);
}

void go_dark(Game& game, const Lane& lane) {
    for (const engine::Timer timer : {lane.launch, lane.sign_blink, lane.going_dark}) timer.cancel();
    game.tweens.cancel(lane.laser);
    game.tweens.cancel(lane.beam);
    lane.laser.set_alpha(0);
    lane.beam.set_alpha(0);
    lane.sign.hide();
}

}  // namespace

void create_knife_warnings(Game& game) {
    const engine::ImageOptions beam{.x = -150,
                                    .width = 870 + game.excess_width,
                                    .height = 8,
                                    .anchor = Anchor::left,
                                    .alpha = 0,
                                    .blend = engine::Blend::add};
    // Light alone is lost against a pale sky.
    const engine::ShapeOptions thread{
        .x = beam.x, .width = beam.width, .height = 2, .color = {232, 67, 63}, .anchor = Anchor::left};
    const engine::ImageOptions sign{.x = 5, .width = 40.2, .height = 40.2, .anchor = Anchor::left};
    for (Lane& lane : game.knife_warnings->lanes) {
        // Beam and thread share this group: its alpha fades both, while the beam's own alpha
        // blinks.
        lane.laser = game.group_main.add_group({.alpha = 0});
        lane.beam = lane.laser.add_image("images/laser.png", beam);
        lane.laser.add_rect(thread);
        lane.sign = game.group_main.add_group({.visible = false});
        lane.warning1 = lane.sign.add_image("images/ui_png/ui_danger1.png", sign);
        lane.warning2 = lane.sign.add_image("images/ui_png/ui_danger2.png", sign);
    }
}

void raise_knife_warnings(Game& game) {
    for (const Lane& lane : game.knife_warnings->lanes) lane.laser.to_front();
}

void warn_of_knife(Game& game, RunObject& knife) {
    KnifeWarnings& warnings = *game.knife_warnings;
    Lane& lane = warnings.lanes[warnings.next];
    // After lane 8 comes lane 0, so a tenth warning reuses the first lane.
    warnings.next = (warnings.next + 1) % warnings.lanes.size();

    go_dark(game, lane);
    // Set after go_dark(), which cancels the old launch, and before light_laser(), whose first
    // blink gives up without a running launch.
    lane.launch = game.timers.after(warning_time, [&] { throw_knife(game, lane, knife); });
    // A knife is anchored at its bottom corner, so half its height leads up to its middle: 300
    // with a height of 20 gives 290.
    const double y = knife.node.y() - knife.node.height() / 2;
    light_laser(game, lane, y);
    show_sign(game, lane, y);
}

void clamp_warning_signs(Game& game) {
    // The screen's top edge in the group's own coordinates: a group moved to 100 has it at -100.
    const double top = -game.group_main.y();
    for (const Lane& lane : game.knife_warnings->lanes) {
        // Starts from the laser's height, not the sign's last one, so the sign returns to its lane
        // when the camera does.
        if (lane.sign.visible()) lane.sign.set_y(std::clamp(lane.laser.y(), top, top + H - 10));
    }
}

void pause_knife_warnings(Game& game) {
    for (const Lane& lane : game.knife_warnings->lanes) {
        lane.launch.pause();
        lane.sign_blink.pause();
    }
}

void resume_knife_warnings(Game& game) {
    for (const Lane& lane : game.knife_warnings->lanes) {
        lane.launch.resume();
        lane.sign_blink.resume();
    }
}

void cancel_knife_warnings(Game& game, Millis delay) {
    for (Lane& lane : game.knife_warnings->lanes) {
        if (!lane.launch) continue;
        // Stops the throw and the beam's chain at once; what is lit stays until the delay is over.
        lane.launch.cancel();
        lane.going_dark = game.timers.after(delay, [&] { go_dark(game, lane); });
    }
}

}  // namespace zephra
