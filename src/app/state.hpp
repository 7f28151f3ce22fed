// The flags and values of the run and the lobby that more than one part of the game reads.
#pragma once

#include <optional>
#include <string>

#include "app/balance.hpp"
#include "app/ids.hpp"

namespace zephra {

enum class Action { run, jump, roll, line, ride, dead };

enum class Ride { cloud, rocket, dog, tuttle, hawk };
template <>
inline constexpr auto id_texts<Ride> = texts("cloud", "rocket", "dog", "tuttle", "hawk");

enum class RideType { none, fly, ground };

enum class Theme { forest, forest2, city, city2, beach, castle, sky };
template <>
inline constexpr auto id_texts<Theme> = texts("forest", "forest2", "city", "city2", "beach", "castle", "sky");

struct State {
    // Where the game stands.
    bool start = false;     // the world moves, in the lobby too
    bool ready = false;     // in the lobby
    bool is_start = false;  // from START until the result shows
    bool play = false;
    bool pause = false;
    bool sky = false;
    bool ending = false;
    bool game_over = false;
    bool game_over_screen = false;
    bool is_restart = false;
    bool reverse = false;  // the field is mirrored
    std::string current_stage;
    std::optional<Theme> running_bg;

    int level = 1;                             // the character level
    double game_time = balance.startTimeBase;  // run time left
    double bonus_gold_rate = 1;
    double bonus_score_rate = 1;

    // The runner.
    Action action = Action::run;
    bool jump_block = false;
    bool damage = false;
    bool slow = false;
    bool dash = false;
    bool speed_decrease_block = false;

    // The sources of invulnerability.
    bool super = false;
    bool super_line = false;
    bool super_ride = false;
    bool super_pet = false;
    bool super_shield = false;
    bool super_speed = false;

    // On a wire.
    bool jump_line = false;
    bool jump_line_up = false;  // a tap may now let go
    Millis time_line{};         // the frame time at which it became so
    Millis jump_line_up_delay{};

    // On a ride.
    bool ride = false;
    bool view_ride = false;  // a ride is on the screen, boarded or not
    bool fly = false;
    bool fly_up = false;  // the finger is down
    std::optional<Ride> ride_name;
    RideType ride_type = RideType::none;

    // The high flight.
    bool zephra = false;
    int zephra_time = 0;  // ticks
    bool stop_timer_zephra = false;
    bool ride_zephra = false;

    // Items.
    bool headstart = false;
    bool item_shield = false;
    bool item_magnet = false;
    bool item_x2 = false;
    bool item_relay = false;
    bool item_revival = false;
    int item_bunsin_count = 0;
    int item_buddha_hands_count = 0;

    // The pet on show, which need not be the one equipped.
    std::optional<Pet> selected_pet;
    int pet_level = 1;
    bool pet_gravity = false;
    bool fix_pet = true;
    bool pet_fall = false;
    bool pet_possible_hat = true;
    bool possible_pet_skill = false;
    double pet_decrease_damage = 0;
    double pet_decrease_damage_fall = 0;

    // Touch in the lobby.
    bool block_touch = false;
    bool block_touch_start = false;
    bool block_touch_popup = false;
    bool block_touch_gacha = false;
};

}  // namespace zephra
