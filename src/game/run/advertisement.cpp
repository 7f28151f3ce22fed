/*
 * Passes each advertisement request by name to the device bridge on Android, and does nothing on
 * other platforms.
 */
#include "game/run/advertisement.hpp"

namespace zephra {

namespace {

void ask_android(Game& game, std::string_view operation) {
    if (game.device.info().is_android()) game.device.bridge()->call(operation);
}

}  // namespace

void show_admob(Game& game) {
    ask_android(game, "show_admob");
}

void hide_admob(Game& game) {
    ask_android(game, "hide_admob");
}

}  // namespace zephra
