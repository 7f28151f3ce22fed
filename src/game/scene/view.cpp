/*
 * Builds the scene's view in stages and settles what is drawn over what. create_layers() hangs the
 * groups under the view and fills them with backgrounds, weather and dimmers; the later steps
 * reach them through the handles kept in the game object. Pieces such as the covers, banners and
 * auras start transparent, and the celebration strips and wipes are parked off the screen.
 * order_world() comes last, since what it raises must already exist.
 */
#include "game/scene/view.hpp"

#include "game/scene/backgrounds.hpp"
#include "game/scene/cast.hpp"
#include "game/scene/geometry.hpp"
#include "game/scene/knife_warnings.hpp"
#include "game/scene/pools.hpp"
#include "game/scene/weather.hpp"
#include "ui/reward.hpp"

namespace zephra {

namespace {

constexpr auto upright_wipe = "images/bg/change/screen02_m.png";

// A transparent sheet from the given height down to the bottom of the screen.
engine::Shape add_cover(const Game& game, engine::Group parent, double top, engine::Color color) {
    // The height is worked back from the top so that the lower edge falls at H: a top of -H gives
    // a sheet 2 * H high.
    return parent.add_rect({.y = top,
                            .width = game.W,
                            .height = H - top,
                            .color = color,
                            .anchor = Anchor::top_left,
                            .alpha = 0});
}

void create_celebration(Game& game) {
    const engine::Group view = game.gameVars.this_scene;
    // Anchored by their top left corner at y = H, the strips wait just below the screen. They are
    // stretched on a screen wider than 626 and never drawn narrower than that.
    const engine::ImageOptions waiting{
        .y = H, .width = std::max(626.0, game.W), .height = 82, .anchor = Anchor::top_left};
    game.elements.olle_2 = view.add_image("images/olle_2.png", waiting);
    game.elements.olle_1 = view.add_image("images/olle_1.png", waiting);
}

void create_wipes(Game& game) {
    const engine::Group view = game.gameVars.this_scene;
    game.elements.screen_change_1 =
        view.add_image("images/bg/change/screen01_m.png", {.x = -1350, .anchor = Anchor::top_left});
    // Its lower edge is at -1150 + 1150 = 0, so it rests just above the screen, out of sight until
    // it is moved down.
    game.elements.screen_change_2 = view.add_image(
        upright_wipe, {.y = -1150, .width = game.W, .height = 1150, .anchor = Anchor::top_left});
}

// Whatever else a run shows already hangs, hidden, in the view.
void prefetch_passing_pictures(Game& game) {
    game.engine.display.prefetch("images/eff_impact.png");
    for (const Character id : all_ids<Character>) game.engine.display.prefetch(character_thumb(id));
}

struct BannerSizes {
    std::array<double, 8> widths;  // world by world
    double height;
};

// Each language draws its own banners; they show at these sizes whatever their pictures' own.
constexpr BannerSizes korean_banners{{180, 228, 250, 250, 296, 206, 190, 290}, 120};
constexpr BannerSizes other_banners{{278.4, 278.4, 278.4, 278.4, 278.4, 278.4, 278.4, 278.4}, 104};

// Above the seconds that pop up beside a runner on the ground (from y 189) as a stage begins, which the
// banners would hide, since they lie over the whole scene; and below the run's progress map (to y 49).
constexpr double banner_y = 124;

void create_stage_banners(Game& game) {
    const BannerSizes& sizes = game.localization.locale() == Locale::ko_KR ? korean_banners : other_banners;
    // World 1 uses index 0. The loop runs over the banner handles, so there must be no more of
    // them than the eight widths.
    for (int world = 1; world <= std::ssize(game.elements.stage); ++world) {
        game.elements.stage[world - 1] = game.engine.display.stage().add_image(
            game._s(join("images/stage/stage", world, ".png")), {.x = game.W / 2 - 20,
                                                                 .y = banner_y,
                                                                 .width = sizes.widths[world - 1],
                                                                 .height = sizes.height,
                                                                 .alpha = 0});
    }
}

engine::Image add_aura(const Game& game, const std::string& image, double size) {
    return game.group_main.add_image(
        image, {.width = size, .height = size, .alpha = 0, .blend = engine::Blend::add});
}

}  // namespace

void prefetch_first_view(Game& game) {
    engine::Display& display = game.engine.display;
    prefetch_background(game, Theme::forest);
    display.prefetch(upright_wipe);
    display.prefetch("sheet.png");
    // Falls back to Character::zephra while no character is equipped; without a pet, no pet sheet
    // is asked for.
    display.prefetch(join(text_of(game.dataTable.equip_character.value_or(Character::zephra)), ".png"));
    if (const auto pet = game.userInfo.equip_pet) display.prefetch(join("nm_", text_of(*pet), ".png"));
}

void create_layers(Game& game) {
    const engine::Group view = game.gameVars.this_scene;
    game.group.main = view.add_group();
    game.group.bg2 = game.group.main.add_group();
    game.group_main = game.group.main.add_group();
    game.group.bg = game.group_main.add_group();
    // Added to the view after main, so what it holds, the rain among it, is drawn over the world.
    // It must exist before create_weather(), which also asks for the beach scenery and therefore
    // follows create_backgrounds().
    game.group.bg3 = view.add_group();
    create_backgrounds(game);
    create_weather(game);

    // These two lie inside group_main, over the backgrounds there; what is added to that group
    // later is drawn over them.
    game.elements.gray_bg = add_cover(game, game.group_main, world_top, engine::black);
    game.elements.white_bg = add_cover(game, game.group_main, world_top, engine::white);
    // Hung from the view itself, this one covers both main and bg3.
    game.elements.gray_bg_2 = add_cover(game, view, -H, engine::black);
    game.elements.gray_bg_2.block_touches();
}

void create_world(Game& game) {
    create_knife_warnings(game);
    create_celebration(game);
    game.elements.high =
        game.gameVars.this_scene.add_image("images/ui_png/high.png", {.x = game.W / 2, .alpha = 0});
    create_walls(game);
    create_cast(game);
    create_wipes(game);
    prefetch_passing_pictures(game);
}

void create_runner_surroundings(Game& game) {
    create_stage_banners(game);
    create_runner_sensors(game);
    game.elements.sprite_magnet_1 = add_aura(game, "images/eff_magnet.png", 168);
    game.elements.sprite_magnet_2 = add_aura(game, "images/eff_magnet.png", 168);
    game.elements.sprite_highscore = add_aura(game, "images/eff_hi_speed.png", 140);
}

// Each call puts its object in front of its siblings, so the later the call, the nearer the front;
// moving a line changes what hides what.
void order_world(Game& game) {
    order_pool_objects(game);
    game.elements.intro_m.to_front();
    for (const engine::Sprite ride : game.elements.rides) ride.to_front();
    game.elements.eff_box_break.to_front();
    raise_knife_warnings(game);
    game.group.pet_ui.to_front();
    game.group.character_ui.to_front();
}

}  // namespace zephra
