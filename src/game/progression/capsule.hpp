// A gacha capsule: its idle wobble, and the show in which it bursts.
#pragma once

#include <string>

#include "game/game.hpp"
#include "game/progression/gacha.hpp"

namespace zephra {

struct Capsule {
    std::string look;  // the pictures are LOOK.png and its halves, LOOK1.png and LOOK2.png
    engine::Image whole;
    engine::Image glow;
    engine::Timer wobble;
};

Capsule make_capsule(engine::Group panel, std::string look, engine::Vec2 home);

// Wobbles now, and every few seconds while the gacha panel is shown. The capsule must stay where it is.
void rotate_gacha(Game& game, Capsule& capsule);

// Ends in the item dialog or the card reveal. When the player closes that, the capsule comes back and
// `on_close` runs.
void show_gacha_result(Game& game, const Capsule& capsule, const GachaResult& result,
                       engine::Callback on_close);

}  // namespace zephra
