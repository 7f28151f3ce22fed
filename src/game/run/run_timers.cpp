/*
 * Gathers the run's timers into a new list on each call, so that a pause and a later resume work
 * on the timers known at that moment.
 */
#include "game/run/run_timers.hpp"

namespace zephra {

std::vector<engine::Timer> run_timers(Game& game) {
    Handles& ti = game.ti;
    std::vector<engine::Timer> timers{
        ti.line_1,  ti.line_2,     ti.line_3,       ti.line_4,       ti.line_5,       ti.timer_jump,
        ti.roll,    ti.roll_2,     ti.pet_action,   ti.pet_action_1, ti.pet_action_2, ti.ride_timer,
        ti.protect, ti.damage,     ti.damage_color, ti.magnet,       ti.backJump,     ti.askRevival,
        ti.jump,    ti.item_break, ti.recover_tome,
    };
    // A finished timer tests false. Sweeping first keeps such entries out of the list below.
    std::erase_if(ti.managed, [](const auto& entry) { return !entry.second; });
    for (const auto& [name, timer] : ti.managed) timers.push_back(timer);
    return timers;
}

}  // namespace zephra
