// The game scene's shared tables.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/storage/inventory.hpp"
#include "game/scene/run_object.hpp"
#include "game/scene/stage.hpp"
#include "ui/reward.hpp"

namespace zephra {

// What a run gained on one stage.
struct StageLog {
    int count = 0;  // times loaded
    double score = 0;
    double get_gold = 0;
    double time = 0;
};

struct ZephraFlight {
    std::string current_stage;
    double time = 0;  // seconds beyond the first four
};

struct RunLog {
    std::map<std::string, StageLog> stages;
    std::optional<std::vector<ZephraFlight>> zephra;  // present from the run's first celebration
};

struct GameVars {
    engine::Group this_scene;  // the scene's view
    engine::Shape rectTouch;

    double playTime = 0;  // run time used up in this run
    Millis tPrevious{};   // the time of the latest frame
    Millis lastCoinTime{};

    std::vector<std::vector<Stage>> levelsForShuffle;  // each world's stages
    std::vector<Stage> levelTable;                     // this run's
    int levelCount = 0;                                // the one being played, from 1
    RunLog logTable;

    int jumpCountMax = 2;
    bool backJump = false;  // the runner is about to be thrown out of a pit
    bool ask_revival = false;

    bool tutorial = false;
    bool tutorial_lock = false;  // the runner has reached its place
    bool jump_ready = false;     // the tutorial waits for a tap
    bool jump = false;           // a tap has come
    bool skill = false;          // the launch button has been pressed
};

// Timers and tweens that more than one module starts, stops or holds. See run/run_timers.cpp for those that a
// pause stops.
struct Handles {
    engine::Timer main_timer;  // the run clock
    engine::Timer sky_timer;   // the pet follows the runner
    engine::Timer askRevival;
    engine::Tween change_stage, change_stage_2;
    engine::Timer next_track;

    engine::Timer damage, damage_color;
    engine::Timer roll, roll_2;
    engine::Timer jump, backJump, item_break;
    engine::Timer timer_jump;
    engine::Timer line_1, line_2, line_3, line_4, line_5;
    engine::Timer speed_decrease, speed_decrease_2, recover_tome;

    engine::Timer protect;
    engine::Timer magnet;
    engine::Timer ride_timer;
    engine::Tween ride_ani;
    engine::Timer pet_action, pet_action_1, pet_action_2;

    // Further timers that a pause stops, by a name of the owner's choice.
    std::map<std::string, engine::Timer> managed;
};

struct Cluster {
    int count = 0;
    int count_eat = 0;
};

// Touching coins of one type.
struct CoinClusters {
    std::vector<Cluster> group;          // cluster n is at n - 1
    std::unordered_map<int, int> point;  // the cluster of each map cell whose coin is in play
};

struct Lists {
    ById<ObjectType, ObjectPool> pools;
    CoinClusters gold, silver, silver_y;
    std::vector<OwnedPet> arr_pet;

    // Null for a type that forms no clusters.
    CoinClusters* clusters_of(ObjectType type) {
        if (type == ObjectType::coin) return &gold;
        if (type == ObjectType::silver) return &silver;
        return type == ObjectType::silver_y ? &silver_y : nullptr;
    }
};

// The runner's sprite, and its hit box about its reference point.
struct RunnerLayout {
    engine::Sprite run;
    double v_width = 70;
    double v_height_top = 30;
    double v_height_bottom = 40;
    double offset = 20;  // of the box's right edge
    double top = 70;     // its height, as the walking pets see it
    double crouch = 0;   // how much lower its head is drawn while it sits on a ride
};

struct RunnerSensors {
    engine::Node head, foot, foot2, body;
};

// How a spell of invulnerability shows.
enum class BlinkMode { red, blink, none };

enum class Menu {
    ready,
    shop_item,
    shop_skill,
    shop_gold,
    shop_star,
    shop_coin,
    mission,
    profile,
    option,
    gacha,
    game
};
template <>
inline constexpr auto id_texts<Menu> = texts("ready", "shop_item", "shop_skill", "shop_gold", "shop_star",
                                             "shop_coin", "mission", "profile", "option", "gacha", "game");

struct CompletedMission {
    int id = 0;
    std::string name;  // in the player's language
    Reward reward;
};

// The calls that go up the house: from the scene's buttons to the run, and from the run to the lobby.
struct SceneFunctions {
    std::function<void()> pause;
    std::function<void()> launch_pet_skill;

    std::function<void(Menu menu, bool force)> select_menu;
    std::function<void()> refresh_item_badges;
    std::function<void()> fill_upgrade_panel;
    std::function<std::optional<CompletedMission>(Division division, double value)> update_mission;
    std::function<bool(int id)> claim_mission;
    std::function<void()> back_in_lobby;  // a run or the tutorial has given the screen back
};

}  // namespace zephra
