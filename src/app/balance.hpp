// The tuning of a run. Run time is in the seconds of the time bar, which drains 1.4 of them a second.
#pragma once

#include <array>
#include <chrono>

#include "app/ids.hpp"
#include "engine/time.hpp"

namespace zephra {

using namespace std::chrono_literals;
using engine::Millis;

// A pet's two skill values grow in a line with its level.
struct PetBalance {
    double base = 0;
    double rate = 0;
    double base2 = 0;
    double rate2 = 0;

    constexpr bool has_second_value() const { return base2 != 0; }
    constexpr double value(int level) const { return base + level * rate; }
    constexpr double value2(int level) const { return base2 + level * rate2; }
};

struct Balance {
    // For each world, the stages that it has and how many of them a run plays.
    std::array<int, 8> stageSetForLevels{5, 5, 5, 5, 5, 5, 5, 3};
    std::array<int, 8> stagesTotalForLevels{1, 1, 1, 1, 1, 1, 1, 3};

    // Run time at the start.
    ById<Character, double> hp{{60, 65, 70, 70, 60, 60, 65, 65}};
    double startTimeLevelBonusRate = 0.2;
    double startTimeSkillBonusRate = 2;
    double startTimeBase = 40;

    double timeDecr = 0.14;  // for each 100 ms tick
    int zephraTime = 30;     // ticks in the air until the clock stops

    // Run time gained and lost.
    double bigClockBonusTime = 10;
    double smallClockBonusTime = 3;
    double damageTimeBase = 10;
    double damageTimeSkillDecrRate = 0.3;
    double damageTimeBase_fall = 15;
    double damageTimeSkillDecrRate_fall = 0.4;
    double itemTimeBonus = 10;
    double relayBonusTimeBase = 20;
    double relayBonusTimeFriendLevelRate = 0.3;
    double revivalBonusTime = 20;

    int speedNormal = 4;
    std::array<double, 3> jumpHeight{700, 650, 600};  // upward speed of the first, second and third jump
    Millis rocketRideTime = 8000ms;
    Millis bonusTimeBase = 4000ms;  // the cloud ride of the sky bonus
    Millis bonusTimeSkillRate = 500ms;
    double magnetRangeBase = 80;
    double magnetRangeRate = 10;

    double scoreBonusLevelRate = 1;  // percent for each character level
    int defenseBonus = 100;
    Millis bonus2xTime = 5000ms;
    double msKimGoldBonus = 0.5;

    // The characters' abilities.
    double vivoDefenseBase = 0.4;
    double vivoDefenseLevelRate = 0;
    Millis daziLandingTimeBase = 1000ms;
    Millis daziLandingTimeLevelRate = 0ms;
    double mrParkActiveTime = 5;
    int mrParkSuperSpeed = 8;
    Millis mrParkReleaseDelay = 1000ms;
    Millis zephraBFlyTimeBase = 500ms;

    ById<Pet, PetBalance> ninjamon{{{
        {100, -1.5},         // dragon_gold: seconds of cool-down
        {30, -0.3, 3, 0.3},  // dasic: cool-down; seconds of field
        {20, -0.6},          // nin_v: cool-down
        {45, -1},            // dragon_red: cool-down
        {30, -0.7},          // dragon_blue: cool-down
        {50, -0.5, 2, 0.2},  // poong: cool-down; seconds of burst
        {50, -0.7},          // butter_horang: seconds between drops
        {30, -0.8},          // pig_gold: seconds between drops
        {40, -1},            // pig_hell: seconds between drops
        {0, 0, 100, 6},      // wopa: percent of a big coin or a gem
        {20, 0, 4.5, 0.5},   // chungdan: seconds to arm; run time saved
        {120, 9},            // dog_bird: 200 times its scale
        {40, -1.3},          // boson: seconds to arm
        {60, -0.7},          // butter_yellow: seconds between drops
        {40, 0, 6, 0.7},     // hongdan: seconds to arm; run time saved
        {30, -0.8},          // pig: seconds between drops
        {50, -1},            // pig_black: seconds between drops
        {2, 1.3},            // octo: percent more gold
        {3, 1.3},            // toad: percent more gold
        {3, 0.4},            // snail_non: percent more score
        {4, 0.4},            // snail: percent more score
        {0, 0, 100, 6},      // badok
        {0, 0, 100, 6},      // anian
        {0, 0, 100, 6},      // tororo
        {0, 0, 100, 6},      // turtler
    }}};
};

inline constexpr Balance balance;

}  // namespace zephra
