/*
 * Follows the runner's vertical speed from frame to frame and records the first fast rise that
 * ends abruptly under a solid platform.
 */
#include "monkey/rise_watch.hpp"

#include "app/text.hpp"
#include "game/scene/pool_table.hpp"

namespace monkey {
namespace {

using namespace zephra;

// Upward speeds, in units a second: a jump starts at 600 to 700.
constexpr double fast_rise = -300;
constexpr double about_still = -50;
// How far a head may sink into a body's underside in a step, and stand off from it.
constexpr double reach = 15;

// y grows downwards. With an underside at 300, a head between 285 and 301 counts, provided the two
// overlap sideways.
bool meets_from_below(const engine::Rect& runner, const engine::Rect& platform) {
    return runner.right() > platform.left() && runner.left() < platform.right() &&
           runner.top() <= platform.bottom() + 1 && runner.top() >= platform.bottom() - reach;
}

const RunObject* closed_over(const Game& game, const engine::Rect& runner) {
    for (const PoolSpec& spec : pool_table()) {
        if (spec.name != BodyKind::platform) continue;
        for (const RunObject& object : game.arr.pools[spec.type].slots) {
            const engine::Body body = object.body();
            if (body.active() && !body.sensor() && meets_from_below(runner, body.bounds())) return &object;
        }
    }
    return nullptr;
}

}  // namespace

void RiseWatch::follow(Game& game) {
    frames_.remove();
    // Otherwise the last speed of the previous game could pass for a rise in the new one.
    last_speed_ = 0;
    frames_ = game.engine.frames.add([this, &game] { look(game); });
}

void RiseWatch::look(const Game& game) {
    const engine::Body runner = game.runner.run.body();
    const double speed = runner.velocity().y;
    const double before = std::exchange(last_speed_, speed);
    // From -650 to 0 is looked into; from -650 to -640 the rise goes on, and from -200 to 0 it was
    // too slow to count. The speed is stored before this line, so it stays current even when the
    // rest is skipped.
    if (stopped_ || before >= fast_rise || speed < about_still) return;
    if (const RunObject* platform = closed_over(game, runner.bounds())) {
        stopped_ = join("a ", text_of(platform->name2), " stopped the rising runner from below, from ",
                        before, " to ", speed, " units a second, in stage ", game.state.current_stage,
                        " at column ", game.map_column);
    }
}

}  // namespace monkey
