/*
 * Predicts what one frame of play does to the runner, with or without a tap, without running the
 * game. `Frame` changes a copy of the caller's moment in a fixed order: tap, timers, things,
 * knives, movement. `after` gives up a moment that ends badly, while `regardless` keeps it.
 * `Moment::key` lets a search treat nearly equal moments as one. Heights grow downwards, so
 * negative speeds rise.
 */
#include "autopilot/forecast.hpp"

#include <bit>
#include <cmath>
#include <utility>

#include "app/balance.hpp"

namespace autopilot {

// A wire's timing, in frames from the catch.
struct Slide {
    // The speed step that the catch sets.
    int speed;
    double pull;
    // Jumping off gains height for each frame after this one.
    int gains_from;
    int push_at;
    // The wire lets go by itself here. The slide stays set until `free_at`, which keeps taps
    // refused in between.
    int throw_at;
    int free_at;  // the air jump is back
};

namespace {

using engine::Rect;
using zephra::balance;
using zephra::ObjectType;

constexpr double frames_a_second = 60;
constexpr double gravity = 2100;
constexpr int top_speed = 12;
constexpr int landing_speed = 8;
constexpr int landing_frames = 24;

constexpr double lowest_ground = 300;
constexpr double in_the_pit = 340;
constexpr double net_top = 292;
constexpr double highest_step = 36;  // the physics lifts the runner onto an edge this much above its feet

constexpr int knife_wait = 120;
constexpr double knife_stride = 20;

constexpr int grip_frames = 6;
// The first entry is for catches below top speed, the second for those at top speed.
constexpr Slide short_slides[] = {{8, 2000, 18, 18, 36, 43}, {12, 2000, 12, 12, 24, 31}};
constexpr Slide middle_slides[] = {{8, 2000, 24, 24, 48, 55}, {12, 2500, 18, 18, 36, 43}};
constexpr Slide long_slide{12, 2000, 30, 30, 60, 121};

const Slide& slide_on(ObjectType wire, int speed) {
    if (wire == ObjectType::song_line) return long_slide;
    return (wire == ObjectType::buddha_n_line ? middle_slides : short_slides)[speed >= top_speed];
}

bool is_hanging(const Moment& now) {
    return now.slide && now.slide_frames < now.slide->throw_at;
}

// One frame, in the order in which the engine takes it.
class Frame {
public:
    Frame(const Forecast& forecast, Moment& now) : forecast_(forecast), now_(now) {}

    // False when it went badly.
    bool run(bool tap) {
        // A frame that went badly is still carried out to its end, since `regardless` uses the
        // result.
        if (tap) take_tap();
        run_timers();
        meet_things();
        meet_knives();
        move();
        return sound_ && feet() < in_the_pit;
    }

private:
    double feet() const { return now_.y + forecast_.physique.box.bottom(); }
    Rect around(Rect shape) const {
        return {runner_x(now_.travel) + shape.x, now_.y + shape.y, shape.width, shape.height};
    }
    // Judged by the speed to come, so a speed ball protects from the frame of its touch.
    bool is_invulnerable() const { return now_.next_speed >= top_speed || is_hanging(now_); }

    // What a wire's pull adds in its one frame: the box weighs a kilogram for each square metre.
    double pulled_speed() const {
        const Rect& box = forecast_.physique.box;
        // On a box of 30 by 60 a pull of 2000 gives 2000 / 2 * 30 / 60 = 500.
        return now_.slide->pull / (box.width * box.height / 900) * 30 / frames_a_second;
    }

    void throw_up(double speed, int jumps) {
        now_.fall_speed = -speed;
        now_.jumps = jumps;
    }

    // Takes effect at the end of `move`, and calls off a slowdown that is under way.
    void set_speed(int step) {
        now_.next_speed = step;
        now_.slows_in = 0;
    }

    void take_tap() {
        // `may_tap` has to come first: it keeps `jumps` within the table of heights.
        if (!now_.slide) return throw_up(balance.jumpHeight[now_.jumps], now_.jumps + 1);
        // On a wire with `gains_from` 18, a tap at frame 18 or earlier gives 0, one at frame 30
        // gives 1200, and from frame 31 the cap of 1300 holds.
        throw_up(std::clamp((now_.slide_frames - now_.slide->gains_from) * 100, 0, 1300), 1);
        now_.slide = nullptr;
    }

    void run_timers() {
        // Zero means that no slowdown is pending, so the count must reach it just once.
        if (now_.slows_in > 0 && --now_.slows_in == 0) now_.next_speed = balance.speedNormal;
        if (!now_.slide) return;
        const int frames = ++now_.slide_frames;
        if (frames == now_.slide->push_at) now_.fall_speed -= 2 * pulled_speed();
        if (frames == now_.slide->throw_at) throw_up(600, 1);
        if (frames == now_.slide->free_at) now_.slide = nullptr;
    }

    void spring_from(const Thing& thing) {
        if (thing.role == Role::wire) {
            now_.slide = &slide_on(thing.type, now_.next_speed);
            now_.slide_frames = 0;
            // Positive, so the catch first pulls the runner down; the push in `run_timers` turns
            // this round with twice the amount.
            now_.fall_speed = pulled_speed();
            return set_speed(now_.slide->speed);
        }
        const bool is_speed_ball = thing.type == ObjectType::tang2;
        now_.slide = nullptr;
        throw_up(is_speed_ball ? 1000 : 800, 1);
        if (is_speed_ball) set_speed(top_speed);
    }

    bool is_harmed_by(const Thing& thing) const {
        // Detours count even for an invulnerable runner, because the plan is to stay off them.
        if (thing.role != Role::detour && is_invulnerable()) return false;
        // Obstacles are met by a band at the feet, from 12.5 above them to 2.5 below, and not by
        // the whole box.
        const Rect soles{-15, forecast_.physique.box.bottom() - 12.5, 30, 15};
        if (thing.role == Role::obstacle) return thing.touches(around(soles), forecast_.margin);
        const Rect shape = thing.type == ObjectType::tang3 ? waist : forecast_.physique.box;
        return thing.touches(around(shape), forecast_.margin);
    }

    void meet_things() {
        // A spring acts on the first frame of contact. Without this memory it would throw the
        // runner anew on every frame that they overlap.
        const bool was_on_spring = std::exchange(now_.on_spring, false);
        for (const Thing& thing : forecast_.course.things_at(now_.travel)) {
            if (thing.role == Role::platform) continue;
            if (thing.role != Role::ball && thing.role != Role::wire) {
                if (is_harmed_by(thing)) sound_ = false;
            } else if (thing.touches(around(waist), skin)) {
                now_.on_spring = true;
                if (!was_on_spring) spring_from(thing);
            }
        }
        // The net is good for one rescue, which also gives back both the height and the jumps.
        if (now_.has_net && feet() >= net_top) {
            throw_up(500, 0);
            now_.has_net = false;
        }
    }

    void meet_knives() {
        const std::vector<Knife>& knives = forecast_.course.knives();
        auto& ages = now_.knife_frames;
        // Knives are ordered by `warns_at`, so the loop can stop at the first that is not due. It
        // looks ahead by this frame's travel. The ages form a ring in which a later knife takes
        // over the slot of one a full round before it.
        for (; now_.next_knife < std::ssize(knives) &&
               knives[now_.next_knife].warns_at < now_.travel + now_.speed;
             ++now_.next_knife)
            ages[now_.next_knife % ages.size()] = 1;
        // All ages zero means no knife is waiting or flying, the usual case, and saves the loop.
        if (std::bit_cast<std::uint64_t>(ages) == 0) return;

        // The subtraction wraps for the first few knives, but converting it to int brings back the
        // negative number: 3 - 8 gives -5, and the loop starts at 0.
        for (int index = std::max<int>(0, now_.next_knife - ages.size()); index < now_.next_knife; ++index) {
            std::uint8_t& age = ages[index % ages.size()];
            if (age == 0 || ++age < knife_wait) continue;
            // A stride to either side allows for the frame on which it is thrown.
            Rect blade = knives[index].blade;
            // The blade gains a stride for each frame of age. The difference of the two `runner_x`
            // moves it from the screen's coordinates into the course's, where `around` places the
            // runner.
            blade.x += (age - knife_wait - 3) * knife_stride + runner_x(now_.travel) - runner_x(0);
            blade.width += 2 * knife_stride;
            if (is_harmed_by({.role = Role::blade, .core = blade})) sound_ = false;
            // Past the runner's right edge it can do no more harm, so its slot is cleared.
            if (blade.left() > runner_x(now_.travel) + forecast_.physique.box.right()) age = 0;
        }
    }

    void move() {
        const double feet_before = feet();
        // Adds 35 per frame, before the position changes. A hanging runner is held by the wire
        // instead.
        if (!is_hanging(now_)) now_.fall_speed += gravity / frames_a_second;
        now_.y += now_.fall_speed / frames_a_second;
        now_.travel += now_.speed;

        const bool stood = std::exchange(now_.standing, false);
        const Thing* brushed = nullptr;
        const Thing* ground = nullptr;
        for (const Thing& thing : forecast_.course.things_at(now_.travel)) {
            if (thing.role != Role::platform || !thing.touches(around(forecast_.physique.box))) continue;
            // A runner that stood may step up by 36, so its feet count as that much higher.
            if (!carries(thing, feet_before - (stood ? highest_step : 0), stood)) {
                if (is_in_doubt(thing)) brushed = &thing;
                // A platform that is touched but does not carry still slows the runner.
                slow_down_on(thing);
            } else if (!ground || thing.core.top() < ground->core.top()) {
                // Of several platforms that carry, the highest wins.
                ground = &thing;
            }
        }
        if (ground) land_on(*ground);
        // Brushing is forgiven when the runner lands on ground at most 36 below the top of the
        // brushed platform.
        if (brushed && (!ground || brushed->core.top() < ground->core.top() - highest_step)) sound_ = false;
        now_.speed = now_.next_speed;
    }

    bool carries(const Thing& platform, double feet_before, bool stood) const {
        const Rect box = around(forecast_.physique.box);
        // The width of the overlap. A landing needs at least the margin of it, while a runner
        // already standing may go right to the edge.
        const double foothold =
            std::min(box.right() - platform.core.left(), platform.core.right() - box.left());
        return now_.fall_speed >= 0 && feet_before <= platform.core.top() + skin &&
               (stood || foothold >= forecast_.margin);
    }

    // The runner passes cleanly through a platform that its head has opened, unless its feet stop inside.
    bool is_in_doubt(const Thing& platform) const {
        constexpr double clearly_rising = -200;
        if (feet() < platform.core.top() + 1 || now_.fall_speed < clearly_rising) return false;
        // Speed squared over twice the gravity is the rise still to come: at -140 that is 19600 /
        // 4200, about 4.7. With no margin, feet less than 2.7 below the top then come clear.
        const bool rises_clear =
            now_.fall_speed < 0 &&
            feet() - now_.fall_speed * now_.fall_speed / (2 * gravity) + forecast_.margin + 2 <
                platform.core.top();
        return !rises_clear && feet() < platform.core.bottom() + 25;
    }

    void land_on(const Thing& platform) {
        // The feet rest 0.45 above the top. The next frame's gravity moves them down by 35 / 60,
        // about 0.58, so they touch again and the standing is renewed.
        now_.y = platform.core.top() - forecast_.physique.box.bottom() - skin;
        now_.fall_speed = now_.jumps = 0;
        now_.standing = true;
        if (now_.slide) sound_ = false;  // the wire's rules would linger
        slow_down_on(platform);
    }

    void slow_down_on(const Thing& platform) {
        if (platform.type == ObjectType::cloud || platform.type == ObjectType::platform_bridge_1) return;
        // Ground other than the two types above takes the net away, even when the speed stays as
        // it is.
        now_.has_net = false;
        if (now_.slows_in > 0 || now_.next_speed <= balance.speedNormal || now_.slide) return;
        // From above speed 8 the runner keeps 8 for 24 frames and then drops to normal; otherwise
        // the next frame's timers bring it to normal.
        now_.slows_in = now_.next_speed > landing_speed ? landing_frames : 1;
        now_.next_speed = std::min(now_.next_speed, landing_speed);
    }

    static constexpr Rect waist{-35, 5, 70, 20};
    static constexpr double skin = 0.45;  // the physics keeps bodies this far apart

    // Both belong to the caller, so a `Frame` must not outlive the call that made it.
    const Forecast& forecast_;
    Moment& now_;
    bool sound_ = true;
};

}  // namespace

std::uint64_t Moment::key(int grain) const {
    std::uint64_t hash = 0;
    // Frame counts are rounded up, so a running timer is told from a stopped one: with a grain of
    // 4, a count of 1 gives 1 and 0 stays 0. The grain must be at least 1.
    for (const std::uint8_t frames : knife_frames) hash = hash << 8 | (frames + grain - 1) / grain;
    const long parts[] = {
        travel / grain, std::lround(y / grain), std::lround(fall_speed / (10 * grain)),
        jumps | standing << 2 | on_spring << 3 | has_net << 4 | (slows_in + grain - 1) / grain << 5,
        speed | next_speed << 8 | (slide ? slide_frames + 1 : 0) << 16};
    for (const long part : parts) {
        // Multiplying and folding the high bits back spreads small differences over the whole key.
        hash = (hash ^ part) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    return hash;
}

bool Forecast::may_tap(const Moment& now) const {
    // On a wire that throws at frame 36, taps are allowed from frame 7 to 34.
    if (now.slide) return now.slide_frames > grip_frames && now.slide_frames + 1 < now.slide->throw_at;
    // Once the feet are more than 1 below the lowest ground, a jump is ruled out even if one is
    // left.
    return now.jumps < physique.most_jumps && now.y + physique.box.bottom() <= lowest_ground + 1;
}

// Takes the moment by value, so both choices can be tried from the same one. A forbidden tap and a
// frame that went badly both give none.
std::optional<Moment> Forecast::after(Moment now, bool tap) const {
    if (tap && !may_tap(now)) return std::nullopt;
    return Frame(*this, now).run(tap) ? std::optional{now} : std::nullopt;
}

Moment Forecast::regardless(Moment now, bool tap) const {
    // A tap that is not allowed is dropped, and the frame runs without it.
    Frame(*this, now).run(tap && may_tap(now));
    return now;
}

}  // namespace autopilot
