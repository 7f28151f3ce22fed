// What the shop says of each character.
#pragma once

#include <string>

#include "app/app.hpp"

namespace zephra {

struct ShopInfo {
    int gem = 0;  // 0 is no price in that currency
    int gold = 0;
    char rank = 'd';
};

const ShopInfo& shop_info(Character id);

std::string character_name(const App& app, Character id);

}  // namespace zephra
