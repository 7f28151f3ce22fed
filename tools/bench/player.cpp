/*
 * Sets up the game on fresh saves and plays it by itself, jumping at a fixed beat. The constructor
 * launches the game, packs the items and waits for the lobby; the two play methods then tap
 * through to a run and follow its state. All of them advance through run_until(), which steers,
 * lets the caller's callback step the engine, and turns a reported error or a stall into an
 * exception.
 */
#include "bench/player.hpp"

#include <fstream>
#include <ranges>
#include <thread>

#include "app/storage/inventory.hpp"
#include "app/storage/saving.hpp"
#include "config.hpp"
#include "game/rules/sky_bonus.hpp"

namespace bench {
namespace {

using namespace zephra;

constexpr std::uint64_t seed = 1;
constexpr auto longest_wait = 1h;
constexpr auto panel_slide = 500ms;

engine::Options with_documents(engine::Options options, const std::filesystem::path& documents) {
    options.documents = documents;
    skip_tutorial(documents);
    return options;
}

}  // namespace

void skip_tutorial(const std::filesystem::path& documents) {
    std::ofstream{documents / "data.txt"} << "tutorial=true,";
}

// The members are initialised in the order of their declaration: the folder must exist before the
// options name it, and the options must be complete before the desktop and the game read them.
Player::Player(engine::Options options)
    : options_(with_documents(std::move(options), documents_.path())),
      desktop_(game_title, game_icon, options_, {options_.screen}, content_for(options_), seed),
      game_(desktop_.engine, options_) {
    launch(game_);
    // The message is only kept here; run_until() throws it after the frame in which it came.
    game_.engine.errors.on_error([this](const std::string& message) { error_ = message; });
    pack();

    // In real time, since that is how long the pictures have to be decoded in.
    run_until([this] { return game_.group.ready && game_.group.ready.x() == 0; },
              [this] {
                  const auto next_frame = std::chrono::steady_clock::now() + engine::frame_time;
                  game_.engine.step();
                  draw();
                  std::this_thread::sleep_until(next_frame);
              });
}

// The pet with the largest sheet, and the items that do not take the run over.
void Player::pack() {
    transact(game_, [this] {
        store_character(game_, Character::dure);
        store_pet(game_, {.item_id = Pet::dasic});
        update_user(game_, "equip_pet = :pet", {{"pet", text_of(Pet::dasic)}});
        for (const RunItem item : {RunItem::relay, RunItem::time_bonus, RunItem::bunsin}) {
            store_items(game_, item, 1);
            game_.dataTable.item_flag[item] = true;
        }
    });
}

void Player::play_whole_run(const Frame& frame) {
    State& state = game_.state;
    start_run(frame);
    run_until([&] { return game_.gameVars.levelCount > 1 && !state.ride && !state.sky; }, frame);

    game_.timers.after(0ms, [this] { begin_sky_bonus(game_); });
    run_until([&] { return state.sky; }, frame);
    run_until([&] { return !state.sky; }, frame);
    wait(5s, frame);

    // steer() winds the clock up before every frame in play, so the zero has to be written inside
    // the callback, after steer() and just before the step. One zero ahead of the loop would be
    // overwritten.
    run_until([&] { return game_.view_character != game_.character; },
              [&] {
                  state.game_time = 0;
                  frame();
              });

    run_until([&] { return state.game_over_screen; }, frame);
    if (state.current_stage != Stage::ending().name) throw std::runtime_error{"the run ended early"};
    wait(5s, frame);
}

void Player::play_every_stage(const Frame& frame) {
    start_run(frame);
    auto& stages = game_.gameVars.levelTable;
    // The first stage is kept, as the run has already begun on it. The stages of all the groups
    // follow in their listed order, in place of the selection made for this run.
    stages.resize(1);
    std::ranges::copy(game_.gameVars.levelsForShuffle | std::views::join, std::back_inserter(stages));
    run_until([this] { return game_.state.ending; }, frame);
}

void Player::start_run(const Frame& frame) {
    for (const char* button : {"ready_start.png", "start_btn.png", "friend_select.png"}) tap(button, frame);
    run_until([this] { return game_.state.play; }, frame);
}

// With a condition that already holds, no frame is played. The limit counts from each call and on
// the engine's clock, so a slow machine does not use it up.
void Player::run_until(const std::function<bool()>& done, const Frame& frame) {
    const Millis limit = game_.engine.clock.now() + longest_wait;
    while (!done()) {
        steer();
        frame();
        if (!error_.empty()) throw std::runtime_error{error_};
        if (game_.engine.clock.now() > limit)
            throw std::runtime_error{"stuck at " + game_.state.current_stage};
    }
}

// Goes through run_until(), so the jumping and the error check continue during a wait.
void Player::wait(Millis time, const Frame& frame) {
    const Millis end = game_.engine.clock.now() + time;
    run_until([&] { return game_.engine.clock.now() >= end; }, frame);
}

void Player::tap(std::string_view picture, const Frame& frame) {
    const engine::Vec2 at = locate(picture).center();
    // Both phases are sent before the next step; the wait then gives the panel time to slide in
    // before another picture is looked up.
    game_.engine.touch(engine::Phase::began, at);
    game_.engine.touch(engine::Phase::ended, at);
    wait(panel_slide, frame);
}

// Jumps blindly, and so meets the hazards and the pits as well as the coins. The clock is kept wound.
void Player::steer() {
    constexpr int frames_a_jump = 34, frames_held = 12;
    constexpr engine::Vec2 left_edge{1, H / 2};
    if (!game_.state.play) return;

    game_.state.game_time = game_.max_time;
    // Counts frames in play only. The touch goes down at beat 0 and up at beat 12, leaving 22
    // frames free before frame 34 starts the next jump.
    const int beat = frames_++ % frames_a_jump;
    if (beat == 0) game_.engine.touch(engine::Phase::began, left_edge);
    if (beat == frames_held) game_.engine.touch(engine::Phase::ended, left_edge);
}

engine::Rect Player::locate(std::string_view picture) {
    const auto things = game_.engine.display.things();
    // Searched from the back of the list, so that of several matches the one in front is found.
    for (const engine::Thing& thing : things | std::views::reverse) {
        // The slash makes the whole file name match: "start_btn.png" must not be found in
        // "restart_btn.png".
        if (thing.image.ends_with(join("/", picture))) return thing.box;
    }
    throw std::runtime_error{join(picture, " is not on the screen")};
}

void Player::draw() {
    desktop_.window.draw(game_.engine.display.draw_list());
    desktop_.window.present();
}

}  // namespace bench
