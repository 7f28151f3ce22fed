/*
 * Scrolls a group inside a clipped view by drag, fling, wheel and timed glide. The position is 0
 * at the start and goes down to a negative end as the content moves up or left; it changes only in
 * place, which keeps the inner group in step. Touch, wheel and glide choose the state, and animate
 * carries it on: dragging measures the speed, coasting spends it and gliding follows an ease. A
 * released drag coasts until it settles within the ends, and a settled coast or a finished glide
 * leads to rest.
 */
#include "engine/widgets/scroll_view.hpp"

#include <cmath>

#include "engine/display/stage.hpp"
#include "engine/motion/ease.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Speeds are in units a frame, and the factors apply once a frame.
constexpr double speed_smoothing = 0.5;
constexpr double coast_friction = 0.94;
constexpr double overrun_friction = 0.5;
constexpr double spring = 0.2;
constexpr double at_rest = 0.05;
constexpr double fastest_fling = 60;

constexpr double overdrag = 0.4;  // how much of a drag past an end the content follows
constexpr double wheel_step = 45;
constexpr auto wheel_time = 160ms;

constexpr double bar_thickness = 3;
constexpr double shortest_bar = 16;
constexpr Color bar_color{255, 243, 208, 130};

class Scroller : public Content {
public:
    explicit Scroller(const ScrollViewOptions& options) : options_(options) {
        box = {0, 0, options.width, options.height};
    }

    double position() const { return position_; }

    // Below 0 when the content overruns the view, otherwise 0. A window of 200 with paddings of 10
    // and content that ends at 300 gives 200 - 10 - 300 - 10 = -120.
    double end_position(const NodeData& node) const {
        const double content_end = along(node.inner->extent().at(Anchor::bottom_right));
        return std::min(0.0, along(box.size()) - options_.padding_start - content_end - options_.padding_end);
    }

    void attach(NodeData& node) {
        const Group view{node};
        const Group inner = view.add_group();
        if (options_.bar)
            bar_ = view.add_rect({.color = bar_color, .anchor = Anchor::top_left, .radius = bar_thickness});
        // place moves the inner group, so it can run only once this is set.
        node.inner = inner.data();
        place(node, 0);
    }

    void glide(NodeData& node, double target, Millis time, Ease ease, Callback then) {
        // The target is taken as it is, even past an end; wheel clamps its own first. A glide
        // still under way is replaced, and its callback is dropped.
        state_ = State::gliding;
        glide_ = {position_, target, time, ease, std::move(then)};
        // Without a time the content moves now, but the state stays gliding: the next animate
        // finishes the glide and calls then, so the callback does not run inside this call.
        if (time > 0ms) return;
        place(node, target);
        node.inner->shown_frame = node.stage->frame;
    }

    bool takes_over(const NodeData& node, const Touch& touch) const override {
        return options_.direction != Scroll::none && std::abs(travel(node, touch)) > tap_slop;
    }

    bool touch(NodeData& node, const Touch& touch) override {
        // A finger halts the fling but leaves the state coasting, so that content past an end
        // still springs back.
        if (touch.began() && state_ == State::coasting) speed_ = 0;
        if (state_ != State::dragging && takes_over(node, touch)) {
            // A drag also takes over from a glide, whose callback then stays uncalled.
            state_ = State::dragging;
            grabbed_at_ = last_position_ = position_;
            speed_ = 0;
        }
        if (state_ != State::dragging) return true;

        const double wanted = grabbed_at_ + travel(node, touch);
        const double allowed = within_ends(node, wanted);
        // With an end of -120, a drag of -50 from -100 wants -150; the 30 past the end count for
        // 12, and the content goes to -132.
        place(node, allowed + (wanted - allowed) * overdrag);
        if (touch.over()) state_ = State::coasting;
        return true;
    }

    bool wheel(NodeData& node, double notches) override {
        if (options_.direction == Scroll::none || state_ == State::dragging) return true;
        const bool spinning = state_ == State::gliding && glide_.time == wheel_time;
        // Quick notches add up from the running target, not from the position on the way: two
        // notches of -1 from 0 aim at -90. A glide counts as the wheel's by its time alone.
        const double target = (spinning ? glide_.to : position_) + notches * wheel_step;
        glide(node, within_ends(node, target), wheel_time, Ease::out_quad, {});
        return true;
    }

    void animate(NodeData& node) override {
        if (Node{node}.showing()) place_bar(node);
        switch (state_) {
            case State::resting: break;
            case State::dragging: measure_speed(); break;
            case State::coasting: coast(node); break;
            case State::gliding: advance_glide(node); break;
        }
    }

private:
    enum class State { resting, dragging, coasting, gliding };

    struct Glide {
        double from = 0;
        double to = 0;
        Millis time{};
        Ease ease = Ease::linear;
        Callback then;
        int frames = 0;
    };

    bool horizontal() const { return options_.direction == Scroll::horizontal; }
    double along(Vec2 vector) const { return horizontal() ? vector.x : vector.y; }
    Vec2 vector(double length, double across) const {
        return horizontal() ? Vec2{length, across} : Vec2{across, length};
    }

    double travel(const NodeData& node, const Touch& touch) const {
        // Both points go through the same transform, so the drag is measured in the view's units,
        // whatever its scale on the screen.
        const Transform transform = node.to_screen();
        return along(transform.undo(touch.position) - transform.undo(touch.start));
    }

    double within_ends(const NodeData& node, double position) const {
        // end_position is never above 0, which keeps the bounds in the order that clamp requires.
        return std::clamp(position, end_position(node), 0.0);
    }

    void place(NodeData& node, double position) {
        // Kept without the padding, so that 0 is the start whatever the padding is.
        position_ = position;
        node.inner->move_to(vector(options_.padding_start + position, 0));
    }

    void place_bar(const NodeData& node) const {
        if (!bar_) return;
        const double end = options_.direction == Scroll::none ? 0 : end_position(node);
        bar_.set_visible(end < 0);
        // There is nothing to scroll, and the bar's place below divides by end.
        if (end == 0) return;
        const double window = along(box.size());
        // The bar is to the window as the window is to the whole length: a window of 200 and an
        // end of -120 give 200 * 200 / 320 = 125, which leaves the bar 75 to travel.
        const double length = std::max(shortest_bar, window * window / (window - end));
        const double edge = (horizontal() ? box.height : box.width) - bar_thickness - 1;
        const Vec2 size = vector(length, bar_thickness);
        bar_.set_size(size.x, size.y)
            .move_to(vector((window - length) * std::clamp(position_ / end, 0.0, 1.0), edge));
    }

    void measure_speed() {
        const double moved = position_ - std::exchange(last_position_, position_);
        // A running average, so that one uneven frame does not decide the fling: from 0, two
        // frames that move 10 give 5 and then 7.5.
        speed_ = std::clamp(std::lerp(speed_, moved, speed_smoothing), -fastest_fling, fastest_fling);
    }

    void coast(NodeData& node) {
        const double next = position_ + speed_;
        const double allowed = within_ends(node, next);
        speed_ *= next == allowed ? coast_friction : overrun_friction;
        // Being slow is not enough: past an end, the spring must have brought the content back as
        // well.
        const bool settled = std::abs(speed_) < at_rest && std::abs(next - allowed) < at_rest;
        // Each frame takes back a fifth of an overrun: -130 against an end of -120 becomes -128.
        // Within the ends next equals allowed, and the lerp changes nothing.
        place(node, settled ? allowed : std::lerp(next, allowed, spring));
        if (settled) state_ = State::resting;
    }

    void advance_glide(NodeData& node) {
        const double frames = glide_.time.count() * frames_per_second / 1000;
        // The last frame gets exactly 1, so the glide ends on its target. A time of 0 takes this
        // branch at once, without the division.
        const double share = ++glide_.frames < frames ? glide_.frames / frames : 1;
        place(node, std::lerp(glide_.from, glide_.to, eased(glide_.ease, share)));
        if (share < 1) return;
        // The state is set and the callback taken out before the call, so that a glide which the
        // callback starts is not overwritten afterwards.
        state_ = State::resting;
        // Last of all, as it may remove the view.
        if (const Callback then = std::exchange(glide_.then, {})) then();
    }

    ScrollViewOptions options_;
    Shape bar_;
    State state_ = State::resting;
    double position_ = 0;
    double last_position_ = 0;
    double grabbed_at_ = 0;
    double speed_ = 0;
    Glide glide_;
};

ScrollView glide(const ScrollView& view, double position, Millis time, Ease ease, Callback then) {
    if (view) content_of<Scroller>(view)->glide(*view.data(), position, time, ease, std::move(then));
    return view;
}

}  // namespace

ScrollView Group::add_scroll_view(const ScrollViewOptions& options) const {
    if (!data()) return {};
    Stage& stage = *data()->stage;
    TexturePtr mask = options.mask.empty() ? nullptr : stage.graphics.picture(options.mask);
    const auto scroller = std::make_shared<Scroller>(options);
    // Passed as a copy of the pointer, since scroller is still needed below.
    NodeData& node = add_node(*data(), scroller, options);
    node.clip = std::make_unique<ClipArea>(scroller->box, std::move(mask));
    node.listen().blocks = true;
    scroller->attach(node);
    // Coasting, glides and the bar all advance in animate, so the view is listed here.
    stage.animated.emplace_back(node);
    return ScrollView{node};
}

double ScrollView::scroll_position() const {
    return *this ? content_of<Scroller>(*this)->position() : 0;
}

double ScrollView::end_position() const {
    return *this ? content_of<Scroller>(*this)->end_position(*data()) : 0;
}

ScrollView ScrollView::scroll_to(double position, Millis time, Callback then) const {
    return glide(*this, position, time, Ease::out_quad, std::move(then));
}

ScrollView ScrollView::roll_to(double position, Millis time, Callback then) const {
    return glide(*this, position, time, Ease::linear, std::move(then));
}

}  // namespace engine
