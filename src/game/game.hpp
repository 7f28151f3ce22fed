// The whole game as plain data. Every function of the lobby and the run takes this and nothing global.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/scene/scene_tables.hpp"
#include "ui/ui.hpp"

namespace zephra {

struct Toasts;
struct Hud;
struct Backgrounds;
struct KnifeWarnings;
struct Weather;
struct ThemeChange;
struct ColumnStream;
struct RunClock;
struct Swapping;
struct JumpInput;
struct PauseScreen;
struct ResultScreen;
struct Abilities;
struct RunnerSheets;
struct RunItems;
struct ItemEffects;
struct Companion;
struct MainScreen;
struct Tips;
struct ItemShop;
struct CurrencyShop;
struct CharacterShop;
struct SkillShop;
struct ProfilePanel;
struct UpgradePanel;
struct UpgradeWidgets;
struct PetSelect;
struct CardDetail;
struct Collection;
struct Gacha;
struct Reveal;
struct MissionPanel;
struct Login;
class MapShelf;

struct Game : Ui {
    using Ui::Ui;

    SceneFunctions sceneFunctions;
    GameVars gameVars;
    Handles ti;
    Lists arr;

    engine::Group group_main;  // the world
    engine::SpriteFactory sceneSpriteFactory;
    RunnerLayout runner;
    RunnerSensors sensors;
    engine::Listener frame_listener;
    engine::Listener contact_listener;

    // How far the walls and the parking places lie further right than on a screen 568 wide.
    const double excess_width = std::max(0.0, W - 568);

    // Where the lobby's panels stand when shown. The narrowest screens would cut off their left edge.
    const double panel_x = std::max(0.0, (W - 150) / 2 - 180);

    Character character = Character::zephra;                     // equipped
    Character view_character = Character::zephra;                // on the screen
    std::optional<Pet> pet;                                      // equipped
    ById<Skill, int> skillLevels = ById<Skill, int>::filled(1);  // as they were when the run started

    int speed_step = 1;     // the world moves at 100 units a second for each step
    int applied_speed = 1;  // the step that the run objects have been given
    int target_speed = 3;   // the step that temporary changes return to

    std::vector<int> mapCells;  // 31 rows, top row first
    int map_column = 0;         // the next to spawn, counted from the map's right edge
    int last_posX = 0;          // where the sky bonus interrupted the stage
    int last_level = 0;         // the world whose banner showed last; it multiplies scores

    double max_time = balance.startTimeBase;  // the full time bar
    int run_score = 0;
    int run_gold = 0;
    int distance_raw = 0;
    int distance_meter = 0;
    int jump_count = 0;  // since the last landing
    BlinkMode current_blink_mode = BlinkMode::blink;

    int remain_star = 0;
    int remain_time = 420;  // seconds until the next star
    Menu selected_menu = Menu::ready;

    // What only one module touches; each struct is defined beside that module's code.
    Boxed<Toasts> toasts;
    Boxed<Hud> hud;
    Boxed<Backgrounds> backgrounds;
    Boxed<KnifeWarnings> knife_warnings;
    Boxed<Weather> weather;

    Boxed<ThemeChange> theme_change;
    Boxed<ColumnStream> columns;
    Boxed<RunClock> run_clock;
    Boxed<MapShelf> maps;
    Boxed<Swapping> swapping;
    Boxed<JumpInput> jump_input;
    Boxed<PauseScreen> pause_screen;
    Boxed<ResultScreen> result_screen;

    Boxed<Abilities> abilities;
    Boxed<RunnerSheets> runner_sheets;
    Boxed<RunItems> run_items;
    Boxed<ItemEffects> item_effects;
    Boxed<Companion> companion;

    Boxed<MainScreen> main_screen;
    Boxed<Tips> tips;
    Boxed<ItemShop> item_shop;
    Boxed<CurrencyShop> currency_shop;
    Boxed<CharacterShop> character_shop;
    Boxed<SkillShop> skill_shop;
    Boxed<ProfilePanel> profile_panel;
    Boxed<UpgradePanel> upgrade_panel;
    Boxed<UpgradeWidgets> upgrade_widgets;
    Boxed<PetSelect> pet_select;
    Boxed<CardDetail> card_detail;
    Boxed<Collection> collection;
    Boxed<Gacha> gacha;
    Boxed<Reveal> reveal;
    Boxed<MissionPanel> mission_panel;
    Boxed<Login> login;
};

// Starts up and enters the logo scene, which leads to the game scene. Throws, naming the file, when the
// saves cannot be read or written, or a file that the logo scene is made of cannot be read.
void launch(Game& game);

}  // namespace zephra
