/*
 * Moves properties of nodes from their start values to their targets. `to` queues a tween, and
 * `advance` walks the queue in order of starting, reads the start values once the delay is over,
 * and writes values in between until the end. Finishing or cancelling only clears the tween's
 * node; the data goes back to the pool after the walk, so callbacks may start and cancel tweens
 * during it.
 */
#include "engine/motion/tweens.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Ties an option to the getter and setter of its value, so that reading and applying are loops
// over one table. A further animated value needs a row there.
struct Property {
    std::optional<double> TweenOptions::*target;
    double (Node::*get)() const;
    Node (Node::*set)(double) const;
};

constexpr std::array<Property, 8> properties{{
    {&TweenOptions::x, &Node::x, &Node::set_x},
    {&TweenOptions::y, &Node::y, &Node::set_y},
    {&TweenOptions::alpha, &Node::alpha, &Node::set_alpha},
    {&TweenOptions::x_scale, &Node::x_scale, &Node::set_x_scale},
    {&TweenOptions::y_scale, &Node::y_scale, &Node::set_y_scale},
    {&TweenOptions::rotation, &Node::rotation, &Node::set_rotation},
    {&TweenOptions::width, &Node::width, &Node::set_width},
    {&TweenOptions::height, &Node::height, &Node::set_height},
}};

}  // namespace

struct TweenData : Pooled {
    const Clock* clock = nullptr;
    Node node;  // null once the tween is over; the data waits for the end of the frame
    TweenOptions options;
    std::int64_t first_frame = 0;  // in which it may arrive
    Millis begin{};                // the end of the delay
    std::optional<Millis> paused_at;
    bool begun = false;
    std::array<double, properties.size()> from{};

    bool moving() const { return node && !paused_at; }

    void read_start_values() {
        for (std::size_t i = 0; i < properties.size(); ++i) {
            auto& target = options.*properties[i].target;
            if (!target) continue;
            from[i] = (node.*properties[i].get)();
            // Makes the target absolute in place: from 30, a delta of 20 becomes the target 50. A
            // second run would add the start again; `begun` prevents that.
            if (options.delta) *target += from[i];
        }
    }

    void apply(double share) const {
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const auto& target = options.*properties[i].target;
            // `std::lerp` is exact at a share of 1, so the last step lands on the target itself.
            if (target) (node.*properties[i].set)(std::lerp(from[i], *target, share));
        }
    }
};

Tween::Tween(TweenData& data) : ref_(data) {}

Tween::operator bool() const {
    return ref_.alive() && ref_.get()->node;
}

void Tween::cancel() const {
    if (TweenData* tween = ref_.get()) tween->node = {};
}

void Tween::pause() const {
    TweenData* tween = ref_.get();
    if (tween && !tween->paused_at) tween->paused_at = tween->clock->moment();
}

void Tween::resume() const {
    TweenData* tween = ref_.get();
    if (!tween || !tween->paused_at) return;
    // Moves the beginning by the length of the pause. Begun at 1000, paused at 1200 and resumed at
    // 1700, it now begins at 1500 and is still 200 ms along.
    tween->begin += tween->clock->moment() - *tween->paused_at;
    tween->paused_at.reset();
}

Tweens::Tweens(Clock& clock, Errors& errors) : clock_(clock), errors_(errors) {}

Tweens::~Tweens() = default;

Tween Tweens::to(Node node, TweenOptions options) {
    if (!node) return {};
    // One test serves both: a NaN or an infinity in either makes the sum not finite, even
    // infinities of opposite sign.
    if (!std::isfinite(options.x.value_or(0) + options.y.value_or(0))) {
        throw std::invalid_argument("a tween's destination is not a number");
    }
    // `scale` only fills in an axis that was not given its own value.
    if (!options.x_scale) options.x_scale = options.scale;
    if (!options.y_scale) options.y_scale = options.scale;

    TweenData& tween = *tweens_.emplace_back(&pool_.acquire());
    tween.clock = &clock_;
    tween.node = node;
    tween.begin = clock_.moment() + options.delay;
    // One that takes no time waits for the next frame, or a chain of them would never let this one end.
    tween.first_frame = clock_.frame() + (options.delay + options.time > Millis::zero() ? 0 : 1);
    tween.options = std::move(options);
    return Tween{tween};
}

void Tweens::cancel(Node node) {
    for (TweenData* tween : tweens_) {
        if (tween->node == node) tween->node = {};
    }
}

void Tweens::pause_all() {
    for (TweenData* tween : tweens_) Tween{*tween}.pause();
}

void Tweens::resume_all() {
    for (TweenData* tween : tweens_) Tween{*tween}.resume();
}

void Tweens::advance() {
    // By index: those that the callbacks start take their first step in this same frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) advance(*tweens_[i]);
    std::erase_if(tweens_, [&](TweenData* tween) {
        if (tween->node) return false;
        pool_.release(*tween);
        return true;
    });
}

void Tweens::advance(TweenData& tween) {
    if (!tween.moving() || !clock_.reached(tween.begin) || clock_.frame() < tween.first_frame) return;
    if (!std::exchange(tween.begun, true)) {
        call(tween.options.on_start, tween.begin);
        tween.read_start_values();
        // `on_start` may have paused or cancelled this very tween, and then nothing is applied.
        if (!tween.moving()) return;
    }

    const Millis end = tween.begin + tween.options.time;
    if (!clock_.reached(end)) {
        // `time` is not zero here: with no time the end equals the beginning, which has already
        // been reached.
        const double elapsed = std::max((clock_.now() - tween.begin) / tween.options.time, 0.0);
        return tween.apply(eased(tween.options.ease, elapsed));
    }
    tween.apply(1);
    // Cleared before `then` runs, so the handle is already false inside it. As `then` gets the
    // exact end as its moment, a tween due to end at 500 but finished in the frame at 510 lets its
    // successor begin at 500, without a gap.
    tween.node = {};
    call(tween.options.then, end);
}

void Tweens::call(const Callback& callback, Millis moment) {
    if (!callback) return;
    clock_.set_moment(moment);
    errors_.guard(callback);
    clock_.set_moment(std::nullopt);
}

}  // namespace engine
