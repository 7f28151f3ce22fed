#include "game/social/login.hpp"

#include <algorithm>
#include <utility>

#include "app/analytics.hpp"
#include "app/logo_scene.hpp"
#include "app/storage/inventory.hpp"
#include "app/storage/settings_file.hpp"
#include "game/lobby/character_shop.hpp"
#include "game/rules/companion.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/stars.hpp"
#include "game/run/tutorial.hpp"
#include "game/scene/magnet.hpp"
#include "ui/dialog.hpp"

namespace zephra {

struct Login {
    engine::Group txt_guest_play;  // with its tap area
    std::vector<Friend> kakaoFriends;
    bool is_login = false;
    bool held = false;
};

namespace {

bool is_in_lobby(const Game& game) {
    return game.state.ready && !game.state.is_start && !game.state.game_over && !game.gameVars.tutorial;
}

void enter_ready_screen(Game& game) {
    gaScreen(game, "move_game");
    const engine::Node wipe = game.elements.screen_change_2.set_y(H).to_front();
    game.tweens.to(wipe, {.y = -1150, .time = 1000ms, .then = [wipe] { wipe.set_y(H); }});
    game.tweens.to(game.group.ready, {.x = 0, .delay = 1000ms, .time = 150ms});
}

void show_lobby(Game& game) {
    // A later login may find another panel open, which the start panel must not cover.
    if (game.selected_menu == Menu::ready) game.group.ready_2.set_x(game.panel_x).show();
    game.group.ready.show();
    enter_ready_screen(game);
}

void read_belongings(Game& game) {
    read_item_counts(game);
    create_character_list(game, read_characters(game));
    set_magnet_range(game, game.userInfo.skills[Skill::magnet_range]);

    game.arr.arr_pet = read_pets(game);
    const bool owns_equipped_pet =
        std::ranges::any_of(game.arr.arr_pet, [&](const OwnedPet& pet) { return pet.item_id == game.pet; });
    if (!owns_equipped_pet) game.pet.reset();
    load_pet(game, game.pet);
}

void offer_tutorial(Game& game) {
    const auto accept = [&game] {
        gaScreen(game, "tut_yes");
        start_tutorial(game);
        closeDialog(game);
    };
    const auto decline = [&game] {
        gaScreen(game, "tut_no");
        closeDialog(game);
        game.dataTable.tutorial = true;
        saveData(game);
    };
    dialog(
        game,
        {.kind = DialogKind::confirm, .text = game._s("is_tutorial"), .on_ok = accept, .on_cancel = decline});
}

void log_in(Game& game) {
    game.login->is_login = true;
    loading(game, Loading::complete);
    reset_character(game, game.character);
    game.dataTable.equip_character = game.character;
    show_lobby(game);
    read_belongings(game);
    // A later login may come while a popup is open, which would then lie over the tutorial; the offer
    // comes again with the next login.
    if (!game.dataTable.tutorial && !game.elements.gray_bg_2.showing()) offer_tutorial(game);
    // Last, as it writes: a first start that cannot show the offer fails, and leaves the save as it was.
    refresh_stars(game);
}

void log_in_as_guest(Game& game) {
    const std::string& id = game.device.info().id;
    game.dataTable.kakao_id = id;
    game.dataTable.guest_play = true;
    show_guest_prompt(game, false);
    closeDialog(game);
    loading(game, Loading::kakao);
    set_friends(game, {{.user_id = id, .nickname = "나", .friend_nickname = "나"}});
    // Without a game server this is the login start proper, which also saves the guest's id and choice.
    if (game.dataTable.host.empty()) return connect_server(game, id);
    connect_login(game, id, id);
}

void ask_to_play_as_guest(Game& game) {
    // During a run a tap on this spot is a jump.
    if (!is_in_lobby(game)) return;
    dialog(game, {.kind = DialogKind::confirm, .text = game._s("guest_play_question"), .on_ok = [&game] {
                      log_in_as_guest(game);
                  }});
}

}  // namespace

void connect_server(Game& game, std::string_view user_id) {
    saveData(game);
    show_guest_prompt(game, false);
    connect_login(game, user_id, "");
}

void connect_login(Game& game, std::string_view player_id, std::string_view friend_ids) {
    game.device.print(join("login : ", player_id, " friends : ", friend_ids));
    game.login->held = game.login->is_login && !is_in_lobby(game);
    if (!game.login->held) log_in(game);
}

void run_held_login(Game& game) {
    if (std::exchange(game.login->held, false)) log_in(game);
}

const std::vector<Friend>& kakaoFriends(Game& game) {
    return game.login->kakaoFriends;
}

void set_friends(Game& game, std::vector<Friend> friends) {
    game.login->kakaoFriends = std::move(friends);
}

void create_guest_login(Game& game) {
    // Just above PLAY, on the start panel: it leaves with it, so that no other panel lies over its area.
    const engine::Group panel = game.group.ready_2;
    const engine::Vec2 over_play = panel.to_local(game.elements.btn_ready.screen_bounds().at(Anchor::top));
    const auto prompt = panel.add_group({.x = over_play.x, .y = over_play.y - 15, .visible = false});
    game.login->txt_guest_play = prompt;
    prompt.add_text("Guest Login",
                    {.size = 13, .emboss = true, .alpha = game.device.info().is_android() ? 0.0 : 1.0});
    prompt.add_area({-70, -15, 140, 28}).on_tap([&game] { ask_to_play_as_guest(game); });
}

void show_guest_prompt(Game& game, bool shown) {
    game.login->txt_guest_play.set_visible(shown);
}

}  // namespace zephra
