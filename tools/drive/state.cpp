/*
 * Takes a read-only snapshot of the game as one flat JSON object. Flags, counters and distances
 * are copied as they stand at the call, the wallet is asked through its getters, and the selected
 * menu goes out as text.
 */
#include "drive/state.hpp"

#include <nlohmann/json.hpp>

#include "game/game.hpp"

namespace drive {

nlohmann::json describe_state(const zephra::Game& game) {
    // Every entry is a pair that begins with a string, which is why the JSON library builds an
    // object here and not an array.
    return {
        {"play", game.state.play},
        {"pause", game.state.pause},
        {"game_over", game.state.game_over},
        {"ending", game.state.ending},
        {"sky", game.state.sky},
        {"tutorial", game.gameVars.tutorial},
        {"current_stage", game.state.current_stage},
        {"map_column", game.map_column},
        {"speed_step", game.speed_step},
        {"game_time", game.state.game_time},
        {"run_score", game.run_score},
        {"run_gold", game.run_gold},
        {"distance_meter", game.distance_meter},
        {"runner_x", game.runner.run.x()},
        {"runner_y", game.runner.run.y()},
        {"remain_star", game.remain_star},
        {"wallet_gold", game.wallet_gold()},
        {"wallet_gem", game.wallet_gem()},
        {"selected_menu", zephra::text_of(game.selected_menu)},
    };
}

}  // namespace drive
