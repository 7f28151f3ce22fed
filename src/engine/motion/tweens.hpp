#pragma once

#include <optional>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/display/node.hpp"
#include "engine/motion/ease.hpp"

namespace engine {

struct TweenData;

struct TweenOptions {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> x_scale;
    std::optional<double> y_scale;
    std::optional<double> scale;  // both axes
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    bool delta = false;  // the values are added to the start values
    Millis delay{0};     // the start values are read when it ends
    Millis time{500};
    Ease ease = Ease::linear;
    Callback on_start;  // when the delay ends, before the start values are read
    Callback then;      // when it has arrived; never when it was cancelled or its object removed
};

// A checked handle, null by default. Once the tween has ended every call does nothing. Dropping or
// overwriting the handle leaves the tween running.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenData& data);

    explicit operator bool() const;  // waiting, running or paused
    bool operator==(const Tween&) const = default;

    void cancel() const;  // leaves the values where they are
    void pause() const;
    void resume() const;

private:
    Ref<TweenData> ref_;
};

// Value animations. Where two change the same value, the one started later wins.
class Tweens {
public:
    Tweens(Clock& clock, Errors& errors);
    ~Tweens();

    // On a null or removed object nothing starts, and the handle is null.
    Tween to(Node node, TweenOptions options);
    void cancel(Node node);  // all of that object's

    void pause_all();   // those that exist now; later ones run
    void resume_all();  // also those paused one by one

    std::size_t size() const { return pool_.size(); }
    void advance();

private:
    void advance(TweenData& tween);
    void call(const Callback& callback, Millis moment);

    Clock& clock_;
    Errors& errors_;
    Pool<TweenData> pool_;
    std::vector<TweenData*> tweens_;  // in order of starting
};

}  // namespace engine
