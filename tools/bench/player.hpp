#pragma once

#include <functional>
#include <string_view>

#include "game/game.hpp"
#include "harness/temp_directory.hpp"
#include "platform/desktop.hpp"

namespace bench {

/// The game in its real window, and somebody who plays it frame by frame as fast as it will go.
class Player {
public:
    /// Must step the engine once, and may time or draw that frame.
    using Frame = std::function<void()>;

    /// Returns in the lobby, with a pet, a partner and the items for a run packed.
    explicit Player(engine::Options options);

    /// From the tap on START to the result: through a sky bonus, a relay and every world to the ending.
    /// Throws when the game reports an error, or the run goes otherwise.
    void play_whole_run(const Frame& frame);
    /// One long run through every stage of every world.
    void play_every_stage(const Frame& frame);

    /// Where the frontmost picture of that name is.
    engine::Rect locate(std::string_view picture);
    void draw();

    platform::Desktop& desktop() { return desktop_; }
    zephra::Game& game() { return game_; }

private:
    void pack();
    void start_run(const Frame& frame);
    void run_until(const std::function<bool()>& done, const Frame& frame);
    void wait(engine::Millis time, const Frame& frame);
    void tap(std::string_view picture, const Frame& frame);
    void steer();

    harness::TempDirectory documents_;
    engine::Options options_;
    platform::Desktop desktop_;
    zephra::Game game_;
    std::string error_;
    int frames_ = 0;
};

/// The saves of somebody who has seen the tutorial.
void skip_tutorial(const std::filesystem::path& documents);

}  // namespace bench
