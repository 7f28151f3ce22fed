/*
 * Compares the time of whole engine steps with that of the bare Box2D steps inside them, and
 * reports the ratio for the stage with the most live bodies per frame. While a run goes through
 * the stages, a contact listener stands between Box2D and the world, passes contacts on and times
 * the game's answers, so that this time can be taken off Box2D's own figure. Steps are added up
 * per stage, and the densest is picked once the run is over.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "bench/figures.hpp"
#include "bench/player.hpp"
#include "bench/stopwatch.hpp"
#include "engine/physics/world.hpp"

namespace bench {
namespace {

/// Box2D times its own step, but with the game's rules, which it calls on the way. This takes them out.
class BareStep : b2ContactListener {
public:
    explicit BareStep(engine::World& world) : world_(world) { world.simulation.SetContactListener(this); }
    ~BareStep() override { world_.simulation.SetContactListener(&world_); }

    /// Of the step just made.
    Millis take() { return Millis{world_.simulation.GetProfile().step} - std::exchange(in_rules_, {}); }

    int live_bodies() const {
        int count = 0;
        for (const b2Body* body = world_.simulation.GetBodyList(); body; body = body->GetNext()) {
            // A sleeping body is still enabled, so it counts as live.
            count += body->IsEnabled() ? 1 : 0;
        }
        return count;
    }

private:
    void BeginContact(b2Contact* contact) override {
        in_rules([&](b2ContactListener& rules) { rules.BeginContact(contact); });
    }
    void PreSolve(b2Contact* contact, const b2Manifold* before) override {
        in_rules([&](b2ContactListener& rules) { rules.PreSolve(contact, before); });
    }
    void in_rules(auto call) {
        const Millis start = wall_clock();
        call(world_);
        in_rules_ += wall_clock() - start;
    }

    engine::World& world_;
    Millis in_rules_{};
};

struct StageTotals {
    double frames = 0, bodies = 0;
    Millis whole{}, bare{};

    double density() const { return bodies / frames; }
};

}  // namespace

Figures measure_frame_cost(const engine::Options& options) {
    Player player{options};
    zephra::Game& game = player.game();
    BareStep bare_step{game.physics.world()};

    std::map<std::string, StageTotals> stages;
    player.play_every_stage([&] {
        const Stopwatch stopwatch;
        game.engine.step();
        const Cost cost = stopwatch.read();
        // Taken before the early return, because take() also clears the time spent in the rules. A
        // skipped frame would otherwise leave its share to be subtracted from the next one.
        const Millis bare = bare_step.take();
        // The two differ only when the thread queued for a processor, which would inflate the wall
        // time but not evenly on both sides.
        const bool interrupted = cost.own < cost.wall;
        if (interrupted || !game.state.play || game.state.ending) return;

        StageTotals& totals = stages[game.state.current_stage];
        ++totals.frames;
        totals.bodies += bare_step.live_bodies();
        totals.whole += cost.wall;
        totals.bare += bare;
    });

    const auto& [name, densest] =
        *std::ranges::max_element(stages, {}, [](const auto& stage) { return stage.second.density(); });
    // The frame count cancels out of the ratio: 600 ms whole against 400 ms bare gives 1.5, which
    // meets the target of 2.
    return {{"frame / bare Box2D step", densest.whole / densest.bare, 2, "x",
             fmt::format("{:.3f} ms against {:.3f} ms on stage {}, the densest with {:.0f} live bodies",
                         densest.whole.count() / densest.frames, densest.bare.count() / densest.frames, name,
                         densest.density())}};
}

}  // namespace bench
