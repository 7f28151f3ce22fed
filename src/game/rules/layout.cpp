#include "game/rules/layout.hpp"

#include "game/rules/companion.hpp"

namespace zephra {

struct RunnerSheets {
    ById<Character, engine::SpriteFactory> loaded;
    std::optional<Character> reserved;
};

namespace {

struct Build {
    double scale;
    double reference_x;
    double offset;
    double v_height_top;
    double v_height_bottom;
    double crouch;
    double hair = 0;  // above the hit box
};

constexpr ById<Character, Build> builds{{{
    {0.85, -23, 20, 30, 40, 10},     // zephra
    {0.95, -50, 0, 30, 40, 8},       // dure
    {0.75, -20, 20, 30, 45, 11},     // vivo
    {0.73, -5, 30, 47, 56, 17},      // master
    {0.8, -15, 25, 45, 40, 12, 5},   // davo_riz
    {0.75, -22, 20, 47, 40, 12, 5},  // zi_ruza
    {0.85, -23, 20, 30, 40, 10},     // zephra_b
    {0.9, -5, 20, 30, 40, 8},        // dure_v
}}};

// The equipped character's sheet stays too: a revival brings that one back in the middle of a run.
void hold_sheets(Game& game, Character shown) {
    RunnerSheets& sheets = *game.runner_sheets;
    for (const Character id : all_ids<Character>) {
        const bool wanted = id == shown || id == game.character || id == sheets.reserved;
        if (!wanted) sheets.loaded[id].dispose();
        if (wanted && !sheets.loaded[id]) sheets.loaded[id] = game.engine.sprites.factory({text_of(id)});
    }
}

}  // namespace

RunnerLayout createLayout(Game& game, Character id) {
    hold_sheets(game, id);
    const Build& build = builds[id];
    const auto run = game.group_main.add_sprite(game.runner_sheets->loaded[id], "run",
                                                {.scale = build.scale, .time_scale = 0.5});
    run.set_reference(build.reference_x, 0).move_to(game.W - 65, 255);
    if (is_walking(game.state.selected_pet)) game.elements.pet.to_front();

    return {.run = run,
            .v_height_top = build.v_height_top,
            .v_height_bottom = build.v_height_bottom,
            .offset = build.offset,
            .top = build.v_height_top + build.v_height_bottom + build.hair,
            .crouch = build.crouch};
}

void read_runner_sheet(Game& game, Character id) {
    engine::SpriteFactory& sheet = game.runner_sheets->loaded[id];
    if (!sheet) sheet = game.engine.sprites.factory({text_of(id)});
}

void reserve_sheet(Game& game, std::optional<Character> id) {
    // Before it is reserved: a partner who cannot be read would stop every swap after this one half way.
    if (id) read_runner_sheet(game, *id);
    game.runner_sheets->reserved = id;
    hold_sheets(game, game.view_character);
}

}  // namespace zephra
