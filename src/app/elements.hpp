// The display objects that more than one part of the game reaches. Each is null, and so inert, until its
// owner has built it.
#pragma once

#include <array>

#include "app/ids.hpp"
#include "app/state.hpp"
#include "engine/engine.hpp"

namespace zephra {

struct Groups {
    // The layers of the scene's view.
    engine::Group main;  // `bg2` and the world; mirror mode flips it
    engine::Group bg2;   // far backgrounds
    engine::Group bg;    // middle and near backgrounds, at the back of the world
    engine::Group bg3;   // rain, in front of the world

    engine::Group character_ui;  // labels that follow the runner
    engine::Group pet_ui;
    engine::Group map;  // the stage's progress

    engine::Group pause;
    engine::Group result;
    engine::Group result_levelup;

    // The lobby: `ready` holds all of it, and `ready_2` is the panel that shows when no other does.
    engine::Group ready;
    engine::Group ready_2;
    engine::Group shop_item;
    engine::Group shop_skill;
    engine::Group shop_coin;
    engine::Group mission;
    engine::Group profile;
    engine::Group option;
    engine::Group gacha;

    // Popups over the lobby.
    engine::Group shop_character;
    engine::Group pet;
    engine::Group detail;
    engine::Group dogam;
};

// There are two, and each has a star count and a "-1" that floats up from it.
enum class StartButton { item_shop, result };
template <>
inline constexpr auto id_texts<StartButton> = texts("item_shop", "result");

struct StarLabels {
    engine::Text txt_star;
    engine::Text txt_minus;
};

struct Elements {
    // Above every scene.
    engine::Image title;
    engine::Image loading_img;
    std::array<engine::Image, 8> stage;  // each world's banner

    // Full-screen covers.
    engine::Shape gray_bg;    // dims the world
    engine::Shape white_bg;   // flashes it
    engine::Shape gray_bg_2;  // dims and blocks all that lies behind a popup
    engine::Image screen_change_1;
    engine::Image screen_change_2;

    // The run's display.
    engine::BitmapText txt_distance;
    engine::BitmapText txt_msg;    // "Bonus X 2"
    engine::BitmapText txt_msg_3;  // "Pause"
    engine::BitmapText txt_stage;  // "Hurry Up!"
    engine::BitmapText txt_bonus;
    engine::Image marker;
    engine::Image gage_stop;
    engine::Image img_zephra_time;
    std::array<engine::Image, 6> txt_zephra_time;
    engine::Image img_gameover;
    engine::Image img_bonus;
    engine::Image olle_1;
    engine::Image olle_2;
    engine::Image high;
    engine::Sprite btn_launch;
    engine::Shape btn_launch_area;

    // The world's fixed cast.
    ById<Ride, engine::Sprite> rides;
    engine::Sprite pet;
    engine::Sprite pet_shield;  // the dasic's
    engine::Sprite intro_m;
    engine::Sprite intro_end_m;
    engine::Sprite protect;
    engine::Sprite ride_eff;
    engine::Sprite eff_speed;
    engine::Sprite eff_fung01;
    engine::Image eff_box_break;
    engine::Image bunsin_tree;
    engine::Image buddha_hands;
    engine::Image sprite_anti;
    engine::Image magnet_dasic;
    engine::Image sprite_magnet_1;
    engine::Image sprite_magnet_2;
    engine::Image sprite_highscore;

    // The lobby.
    engine::Text txt_gem;
    engine::Text txt_gold;
    engine::Text txt_gold_levelup;
    engine::Text txt_star;
    engine::Text txt_star_remain;
    ById<StartButton, StarLabels> star_labels;
    engine::Button btn_profile;
    engine::Button btn_ready;     // PLAY
    engine::Text txt_desc_gacha;  // the rotating tips
    engine::Text txt_desc_profile;
};

}  // namespace zephra
