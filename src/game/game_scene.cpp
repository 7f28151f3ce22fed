/*
 * Registers the scene that holds both lobby and run, and builds it in two stages. Creation reads
 * the player's saved choices, wires the callbacks that other modules reach through
 * game.sceneFunctions, then builds the layers, HUD, world and main screen with physics paused.
 * Entering adds the panels and the field, loads the lobby stage, and starts the star timer, the
 * music and the pet's timer. Leaving stops the loop and collisions but removes none of the panels.
 * The handlers capture the Game by reference, so it must outlive the engine's scenes and
 * listeners.
 */
#include "game/game_scene.hpp"

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "app/logo_scene.hpp"
#include "app/start_up.hpp"
#include "game/lobby/character_shop.hpp"
#include "game/lobby/currency_shop.hpp"
#include "game/lobby/item_shop.hpp"
#include "game/lobby/main_screen.hpp"
#include "game/lobby/options_panel.hpp"
#include "game/lobby/profile_panel.hpp"
#include "game/lobby/select_menu.hpp"
#include "game/lobby/skill_shop.hpp"
#include "game/lobby/upgrade_panel.hpp"
#include "game/progression/gacha_panel.hpp"
#include "game/progression/mission_panel.hpp"
#include "game/progression/missions.hpp"
#include "game/progression/pet_panels.hpp"
#include "game/rules/character.hpp"
#include "game/rules/collision.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/game_loop.hpp"
#include "game/run/jump.hpp"
#include "game/run/pause.hpp"
#include "game/run/result_screen.hpp"
#include "game/run/stage_loading.hpp"
#include "game/run/stars.hpp"
#include "game/scene/hud.hpp"
#include "game/scene/launch_button.hpp"
#include "game/scene/magnet.hpp"
#include "game/scene/pools.hpp"
#include "game/scene/toast.hpp"
#include "game/scene/view.hpp"
#include "game/social/bridge_listener.hpp"
#include "game/social/login.hpp"
#include "ui/dialog.hpp"

namespace zephra {

namespace {

// Copies what the saves hold into the live state. A missing reverse flag counts as false and a
// missing character as zephra. Later steps rely on these values: create_field resets the runner to
// game.character and mirrors the world by state.reverse.
void read_player(Game& game) {
    game.state.level = game.userInfo.level;
    game.state.reverse = game.dataTable.reverse.value_or(false);
    game.character = game.view_character = game.dataTable.equip_character.value_or(Character::zephra);
    game.pet = game.userInfo.equip_pet;
    game.device.print(join("state.level : ", game.state.level));
}

// Appends one list per entry of stageSetForLevels, with worlds and stages both counted from 1: a
// first entry of 3 gives world 1 its stages 1, 2 and 3. It does not clear levelsForShuffle first,
// so a second call would add every world again.
void list_stages(Game& game) {
    int level = 0;
    for (const int count : balance.stageSetForLevels) {
        ++level;
        auto& stages = game.gameVars.levelsForShuffle.emplace_back();
        for (int stage = 1; stage <= count; ++stage) stages.push_back(Stage::world(level, stage));
    }
}

SceneFunctions wire(Game& game) {
    return {
        .pause = [&game] { pause(game); },
        .launch_pet_skill = [&game] { launch_pet_skill(game); },
        .select_menu = [&game](Menu menu, bool force) { select_menu(game, menu, force); },
        .refresh_item_badges = [&game] { refresh_item_badges(game); },
        .fill_upgrade_panel = [&game] { fill_upgrade_panel(game); },
        .update_mission = [&game](Division division,
                                  double value) { return update_mission(game, division, value); },
        .claim_mission = [&game](int id) { return claim_mission(game, id); },
        .back_in_lobby = [&game] { run_held_login(game); },
    };
}

// A suspend pauses only when a run has started and its main timer exists. The else belongs to the
// outer test, so in the tutorial any event other than suspend exits the app, while a suspend never
// does.
void on_system_event(Game& game, engine::SystemEvent event) {
    if (event == engine::SystemEvent::suspend) {
        if (game.state.is_start && game.ti.main_timer) pause(game);
    } else if (game.gameVars.tutorial) {
        game.device.exit();
    }
}

void on_back_key(Game& game) {
    dialog(game, {.kind = DialogKind::confirm, .text = game._s("game_over"), .on_ok = [&game] {
                      game.device.exit();
                  }});
}

// this_scene is set first because popups such as the character's detail card attach themselves to
// it. read_player has to precede whatever shows or resets the equipped character.
void createScene(Game& game, engine::Group view) {
    game.gameVars.this_scene = view;
    read_player(game);
    list_stages(game);
    game.sceneFunctions = wire(game);
    game.snd = load_sounds(game.engine);
    game.physics.set_gravity(0, 70);
    game.physics.pause();

    // This callback pauses with force set, unlike the one that wire hands out.
    create_toolkit(game, view, [&game] { pause(game, {.force = true}); });
    create_layers(game);
    create_hud(game);
    create_world(game);
    create_launch_button(game);
    character::loadEffects(game);
    create_jump_surface(game);
    create_main_screen(game);

    start_bridge(game);
    game.engine.system_events.add([&game](engine::SystemEvent event) { on_system_event(game, event); });
    set_back_key(game, [&game] { on_back_key(game); });
}

void create_panels(Game& game) {
    create_item_shop(game);
    create_currency_shop(game);
    create_skill_shop(game);
    create_character_shop(game);
    create_pet_panels(game);
    create_mission_panel(game);
    create_profile_panel(game);
    make_option_panel(game);
    create_gacha_panel(game);
    create_result_screen(game);
    create_pause_panel(game);
    create_guest_login(game);
    create_toast(game);
}

// The mirroring comes last, on the finished world. A scale of -1 flips it about x = 0, off the
// screen, and moving it by W brings it back: a point at x lands at W - x, so the left edge 0
// becomes W.
void create_field(Game& game) {
    create_pools(game);
    create_runner_surroundings(game);
    create_fields(game);
    reset_character(game, game.character);
    order_world(game);
    if (game.state.reverse) game.group.main.set_x_scale(-1).set_x(game.W);
}

// The saved volume is a percentage and the engine is given a fraction: 80 becomes 0.8. With sound
// switched off the effects get 0, whatever the saved volume.
void start_lobby_music(Game& game) {
    game.audio.stop_all();
    play_music(game, game.tracks.music_ready);
    set_effects_volume(game, game.dataTable.sound ? game.dataTable.sound_vol / 100.0 : 0);
}

// Panels and field have to stand before load_data puts the lobby stage on them.
void enterScene(Game& game) {
    create_panels(game);
    create_field(game);

    game.gameVars.levelCount = 1;
    load_data(game, Stage::lobby(), {.is_start = true, .is_ready = true, .add_listeners = true});
    start_star_timer(game);
    start_lobby_music(game);
    game.timers.every(50ms, [&game] { follow_pet(game); });
    connect_server(game, "test");
    gaScreen(game, "game");
    // The game plays from here on: what it cannot show now must stop no flow half way.
    game.engine.display.forgive_unreadable_pictures();
}

// The loop and the collisions stop before the pool objects are hidden, so neither works on objects
// being put away. Resetting map_column makes the next map spawn from its first column again.
void exitScene(Game& game) {
    game.device.print("game: exitScene event");
    stop_game_loop(game);
    stop_collisions(game);
    hide_pool_objects(game);
    game.physics.pause();
    game.map_column = 0;
    game.group.ready.show();
}

void destroyScene(Game& game) {
    game.device.print("((destroying scene ready's view))");
}

}  // namespace

// The enter handler ignores the view it is given, since create has already kept it in this_scene.
void add_game_scene(Game& game) {
    prefetch_first_view(game);
    game.engine.scenes.add(game_scene_name,
                           {
                               .create = [&game](engine::Group view) { createScene(game, view); },
                               .enter = [&game](engine::Group) { enterScene(game); },
                               .exit = [&game](engine::Group) { exitScene(game); },
                               .destroy = [&game](engine::Group) { destroyScene(game); },
                           });
}

}  // namespace zephra
