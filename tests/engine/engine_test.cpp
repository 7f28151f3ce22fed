/*
 * Runs the real engine on one stub object that plays graphics, speaker, network and device at
 * once. A test drives time itself, since the helpers advance the game by whole steps and nothing
 * here waits on a real clock. Errors the engine reports gather in `errors_`, and the destructor
 * fails the test if some are left.
 */
#include "engine/engine_test.hpp"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "engine/text/utf8.hpp"

namespace engine {

struct EngineTest::Stubs : Graphics, Speaker, Http, Device {
    // The process id keeps test programs that run side by side out of each other's files. `files`
    // is built from this, so it has to be declared first.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zephra-engine-" + std::to_string(getpid()));
    Files files{folder, folder};
    DeviceInfo device_info;

    static TexturePtr texture(Vec2 size) {
        auto texture = std::make_shared<Texture>();
        texture->size = size;
        return texture;
    }

    TexturePtr picture(const std::string& path) override {
        if (path.starts_with("missing")) throw std::runtime_error("cannot read " + path);
        return texture({40, 20});
    }
    bool has_read_ahead() override { return true; }  // nothing to decode
    TexturePtr text(std::string_view line, double size) override {
        return texture({text_width(line, size), size});
    }
    double text_width(std::string_view line, double size) override {
        double width = 0;
        // `take_character` shortens the line, which ends the loop. It counts characters, not
        // bytes: three at size 10 are 15 wide.
        for (; !line.empty(); take_character(line)) width += size / 2;
        return width;
    }
    double line_height(double size) override { return size; }
    TexturePtr disc() override { return texture({1, 1}); }
    TexturePtr blank(Vec2 size) override { return texture(size); }

    void load(const std::string&) override {}
    void play(int, const std::string&, bool) override {}
    void stop(int) override {}
    void set_paused(int, bool) override {}
    void set_gain(int, double) override {}
    void set_pitch(int, double) override {}
    bool is_busy(int) const override { return false; }
    void update() override {}

    void post(const std::string&, const std::string&, Http::Listener) override {}
    void deliver() override {}

    const DeviceInfo& info() const override { return device_info; }
    std::chrono::seconds now() const override { return {}; }
    Bridge* bridge() override { return nullptr; }
    void show_alert(Alert) override {}
    void schedule_notification(std::chrono::seconds, std::string_view) override {}
    void cancel_notifications() override {}
    void vibrate() override {}
    void open_url(const std::string&) override {}
    void keep_awake() override {}
    void exit() override {}
    void restart() override {}
    void print(std::string_view) override {}
};

// `stubs_` is declared before `game`, so the backends exist before the engine is built on them and
// are destroyed after it.
EngineTest::EngineTest()
    : stubs_(std::make_unique<Stubs>()),
      game({*stubs_, *stubs_, *stubs_, *stubs_, stubs_->files}, {568, 320}, 1) {
    game.errors.on_error([this](const std::string& message) { errors_.push_back(message); });
}

EngineTest::~EngineTest() {
    EXPECT_THAT(errors_, IsEmpty());
    std::filesystem::remove_all(stubs_->folder);
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) game.step();
}

void EngineTest::wait(Millis time) {
    // Rounds because a quotient such as 11.9999 would lose a frame if cut off; 200 ms are 12
    // frames.
    frames(static_cast<int>(std::lround(time / frame_time)));
}

void EngineTest::touch(Phase phase, Vec2 position) {
    game.touch(phase, position);
    game.step();
}

void EngineTest::tap(Vec2 position) {
    // No step follows, so the finger goes down and up within a single frame.
    game.touch(Phase::began, position);
    touch(Phase::ended, position);
}

void EngineTest::drag(Vec2 from, Vec2 to, int steps) {
    touch(Phase::began, from);
    // From 0 to 100 in 4 steps it visits 25, 50, 75 and 100, a frame each, after the frame of the
    // first touch.
    for (int i = 1; i <= steps; ++i) touch(Phase::moved, from + (to - from) * i / steps);
}

Shape EngineTest::square(Group parent, Vec2 center, double side) {
    return parent.add_rect({.x = center.x, .y = center.y, .width = side, .height = side});
}

void EngineTest::write_resource(const std::string& path, const std::string& content) {
    const std::filesystem::path file = stubs_->folder / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the content can be read right
    // away.
    std::ofstream{file} << content;
}

Callback EngineTest::note(std::string entry) {
    // Copies the entry but points to the fixture, so it must not be called after the test.
    return [this, entry] { log.push_back(entry); };
}

}  // namespace engine
