/*
 * Shows tips one after another in a label. Each tip fades in, stays and fades out, and the end of
 * the fade-out calls change_desc again for the next. That call looks at the selected menu anew,
 * which is how the list can change or the rotation stop.
 */
#include "game/lobby/tips.hpp"

#include <string>
#include <vector>

#include "app/shop.hpp"

namespace zephra {

struct Tips {
    std::size_t count_desc = 0;  // one place in the rotation, whichever list is on show
    // Kept so that a restart can cancel them; a fade-out left running would start a second
    // rotation beside the first.
    engine::Tween change_desc_1, change_desc_2;
};

namespace {

constexpr auto fade_time = 100ms;
constexpr auto reading_time = 5000ms;

std::string percent(int share) {
    return join(share, "%");
}

std::vector<std::string> gachaTips(const App& app) {
    return {
        app._s("gacha_desc_1"),
        app._s("gacha_desc_2"),
        app._s("gacha_desc_3", percent(shop.percentNinjamonSA), percent(shop.percentNinjamonBC),
               percent(shop.percentNinjamonItem)),
        app._s("gacha_desc_4", percent(shop.percentNinjamonSAByOk), percent(shop.percentNinjamonBCByOk)),
        app._s("gacha_desc_5"),
        app._s("gacha_desc_6"),
        app._s("gacha_desc_7"),
    };
}

std::vector<std::string> profileTips(const App& app) {
    return {app._s("level_up_profile_desc_1"), app._s("level_up_profile_desc_2")};
}

void show_tip(Game& game, engine::Text label, const std::vector<std::string>& list) {
    Tips& tips = *game.tips;
    // Wraps at the end, and also when the list changes: place 6 of the gacha's seven tips becomes
    // 0 among the profile's two.
    if (tips.count_desc >= list.size()) tips.count_desc = 0;
    label.set_text(list[tips.count_desc]);

    const auto next = [&game] {
        ++game.tips->count_desc;
        change_desc(game);
    };
    tips.change_desc_1 = game.tweens.to(label, {.alpha = 1, .time = fade_time});
    // Both tweens are started together, so the delay covers the fade-in too: the fade-out begins
    // after 5100 ms and the next tip comes after 5200 ms.
    tips.change_desc_2 = game.tweens.to(
        label, {.alpha = 0, .delay = fade_time + reading_time, .time = fade_time, .then = next});
}

}  // namespace

void change_desc(Game& game) {
    game.tips->change_desc_1.cancel();
    game.tips->change_desc_2.cancel();
    const Menu menu = game.selected_menu;
    if (menu == Menu::gacha) show_tip(game, game.elements.txt_desc_gacha, gachaTips(game));
    if (menu == Menu::profile || menu == Menu::game) {
        show_tip(game, game.elements.txt_desc_profile, profileTips(game));
    }
}

}  // namespace zephra
