// What the display's two halves share: its fixtures (hud.cpp) and the numbers that pop up (hud_pops.cpp).
#pragma once

#include "game/scene/hud.hpp"

namespace zephra {

// A number with an icon to its left, over the runner or the pet.
struct IconLabel {
    engine::BitmapText text;
    engine::Image icon;
};

// One of a kind for score, and one for gold.
template <class Part>
struct ByGain {
    Part score, gold;

    Part of(Gain gain) const { return gain == Gain::score ? score : gold; }
};

struct Hud {
    std::vector<engine::Node> fixtures;  // what shows all through a run

    engine::Image hp_border, hp_border_right, hp, hp_tip;
    engine::Image timebar_add, timebar_sub;
    engine::Timer timer_hp;

    engine::BitmapText txt_score, txt_coin;
    std::array<engine::Image, 3> icon_nt, icon_bh;

    ByGain<engine::BitmapText> bonus, runner_gain;
    IconLabel time_change;
    engine::BitmapText pet_gain;
    ByGain<engine::Image> pet_icon;
};

inline constexpr std::string_view gold_font = "Days";
inline constexpr std::string_view silver_font = "Days_silver";
inline constexpr double label_scale = 0.7;

// Every part starts out transparent.
inline engine::Image add_hidden(engine::Group parent, const std::string& image,
                                engine::ImageOptions options) {
    options.alpha = 0;
    return parent.add_image(image, options);
}

inline engine::BitmapText add_label(engine::Group parent, std::string_view font, engine::Vec2 at,
                                    Anchor anchor, double scale = label_scale) {
    return parent.add_bitmap_text(font, "",
                                  {.x = at.x, .y = at.y, .anchor = anchor, .alpha = 0, .scale = scale});
}

void create_pops(Game& game);

}  // namespace zephra
