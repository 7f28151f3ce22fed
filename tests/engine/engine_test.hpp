#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << point.x << ", " << point.y;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

// The real engine over backends that do nothing. Every picture is 40 x 20 unless its name begins with
// "missing", and every character is half as wide as the font size.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void frames(int count);
    void wait(Millis time);
    void touch(Phase phase, Vec2 position);  // and one frame
    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to, int steps);  // without the release

    Shape square(Group parent, Vec2 center, double side = 20);
    void write_resource(const std::string& path, const std::string& content);

    // A callback that writes `entry` into the log.
    Callback note(std::string entry);
    std::vector<std::string> take_log() { return std::exchange(log, {}); }
    // The test fails on any error that it has not taken.
    std::vector<std::string> take_errors() { return std::exchange(errors_, {}); }

    std::vector<std::string> log;

private:
    struct Stubs;
    std::vector<std::string> errors_;
    std::unique_ptr<Stubs> stubs_;

protected:
    Engine game;
    Group stage = game.display.stage();
};

}  // namespace engine
