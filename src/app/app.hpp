// The process-wide tables. Nothing is global: every function is handed this context, or one built on it.
#pragma once

#include <string>
#include <string_view>

#include "app/balance.hpp"
#include "app/elements.hpp"
#include "app/localization.hpp"
#include "app/sounds.hpp"
#include "app/state.hpp"
#include "app/storage/data_table.hpp"
#include "app/storage/database.hpp"
#include "app/storage/user_info.hpp"
#include "engine/engine.hpp"
#include "engine/options.hpp"

namespace zephra {

using engine::Anchor;
using engine::Ease;

// The content height. The width follows the screen and is `App::W`.
inline constexpr double H = 320;

struct App {
    // Opens data.db; throws, naming the file, when that cannot be done.
    App(engine::Engine& running_on, engine::Options launched_with);

    // Callbacks hold on to it.
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The text, or the picture's path, for a key in the player's language.
    template <class... Arguments>
    std::string _s(std::string_view key, const Arguments&... arguments) const {
        return localization.str(key, {TextPiece(arguments)...});
    }

    double wallet_gold() const { return userInfo.gold; }
    double wallet_gem() const { return userInfo.gem; }

    engine::Engine& engine;
    engine::Timers& timers = engine.timers;
    engine::Tweens& tweens = engine.tweens;
    engine::Physics& physics = engine.physics;
    engine::Audio& audio = engine.audio;
    engine::Random& random = engine.random;
    engine::Device& device = engine.device;
    const engine::Options options;

    const double W = engine.display.width();
    const std::string version;

    Database db;
    UserInfo userInfo;
    DataTable dataTable;
    Localization localization;

    State state;
    Elements elements;
    Groups group;

    Sounds snd;
    Tracks tracks;
    engine::Source mySource;  // of the music that was started last

    engine::Listener key_listener;
};

}  // namespace zephra
