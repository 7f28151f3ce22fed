#include "autopilot/pilot.hpp"

#include <cmath>

#include "game/run/columns.hpp"
#include "game/run/stage_map.hpp"

namespace autopilot {

namespace {

constexpr double margin = 10;
constexpr int greedy_window = 3;
constexpr int spawn_lead = 22;  // columns from where things are spawned to the runner

// The safe road looks two to three strides ahead, which is further than the longest flight.
constexpr int stride = 80 * column_travel;
constexpr int strides_ahead = 3;

Physique physique_of(const zephra::Game& game) {
    const zephra::RunnerLayout& runner = game.runner;
    return {engine::Rect::from_edges(runner.offset - runner.v_width, -runner.v_height_top, runner.offset,
                                     runner.v_height_bottom),
            game.gameVars.jumpCountMax};
}

}  // namespace

Pilot::Pilot(zephra::Game& game, Style style, int window)
    : game_(game), style_(style), window_(window), narrowest_(window) {
    for (const zephra::Stage& stage : game.gameVars.levelTable)
        course_.append(zephra::parse_map(game.engine.files.read_resource(map_path(stage))).cells.value());
    forecast_.margin = margin;
}

int Pilot::column() const {
    return (now_.travel - course_.start_of(stage_)) / column_travel - spawn_lead;
}

bool Pilot::taps() {
    const zephra::State& state = game_.state;
    if (!state.play || state.pause || state.game_over || state.ending || state.sky) return false;
    observe();
    set_goals();
    const bool is_free = !state.view_ride && !state.ride && (!state.jump_block || now_.slide);
    const bool has_landed = now_.slide || now_.jumps == game_.jump_count;
    const bool tap = is_free && has_landed && decide();
    now_ = forecast_.regardless(now_, tap);
    return tap;
}

// What was worked out holds only for one goal and one runner.
void Pilot::set_goals() {
    const int stage = game_.gameVars.levelCount - 1;
    const Physique physique = physique_of(game_);
    const bool is_new_runner = physique.box != forecast_.physique.box;
    forecast_.physique = physique;
    if (std::exchange(stage_, stage) != stage || is_new_runner)
        rich_road_.emplace(forecast_, std::min(course_.start_of(stage + 1) + stride, course_.end()));

    const int goal = std::min((now_.travel / stride + strides_ahead) * stride, course_.end());
    if (std::exchange(goal_, goal) != goal || is_new_runner) safe_roads_.clear();
}

// The timers of wires and knives cannot be seen, and run on as forecast.
void Pilot::observe() {
    now_.travel = course_.start_of(game_.gameVars.levelCount - 1) + map_travel(game_);
    now_.speed = game_.applied_speed;
    now_.next_speed = game_.speed_step;
    now_.has_net = game_.state.ride_zephra;
    if (game_.state.action != zephra::Action::line) now_.slide = nullptr;

    // Clouds, spans and subway cars bob under the runner. The forecast leaves that out, and its margin allows
    // for it, so it stands for as long as the game keeps that close.
    const engine::Node run = game_.runner.run;
    const double fall_speed = run.body().velocity().y;
    const bool moves_alike = now_.standing ? fall_speed > -1 : std::abs(fall_speed - now_.fall_speed) < 1;
    const bool is_close = moves_alike && std::abs(run.y() - now_.y) <= margin + 1;
    if (!now_.slide && !(is_close && now_.standing)) now_.jumps = game_.jump_count;
    if (is_close) return;
    now_.y = run.y();
    now_.fall_speed = fall_speed;
    now_.standing = std::abs(fall_speed) < 1 && now_.jumps == 0;
}

SafeRoad& Pilot::safe_road(int window) {
    return safe_roads_.try_emplace(window, forecast_, goal_, window).first->second;
}

bool Pilot::decide() {
    if (style_ == Style::idle) return false;
    return style_ == Style::greedy ? decide_greedily() : decide_safely();
}

// A window opens on the last frame from which the road still leads on.
bool Pilot::decide_safely() {
    if (!tap_in_) {
        int window = window_;
        while (window > 0 && !safe_road(window).leads_on(now_)) --window;
        if (window == 0) return scrape_through();
        if (safe_road(window).leads_on(now_, false)) return false;
        narrowest_ = std::min(narrowest_, window);
        tap_in_ = style_ == Style::late ? window - 1 : 0;
    }
    if ((*tap_in_)-- > 0) return false;
    tap_in_.reset();
    return true;
}

bool Pilot::decide_greedily() {
    const bool wish = rich_road_->wants_tap(now_);
    for (const int window : {greedy_window, 1}) {
        for (const bool tap : {wish, !wish}) {
            if (safe_road(window).leads_on(now_, tap)) return tap;
        }
    }
    return scrape_through();
}

// With no margin, and only as far as the next second.
bool Pilot::scrape_through() {
    SafeRoad road({course_, forecast_.physique}, now_.travel + 60 * now_.speed, 1);
    const bool tap = !road.leads_on(now_, false) && road.leads_on(now_, true);
    if (tap) narrowest_ = 0;
    return tap;
}

}  // namespace autopilot
