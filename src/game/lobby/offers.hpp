// What the shops sell and for how much. The price that is shown is the price that is paid.
#pragma once

#include <array>
#include <string>

#include "app/wallet.hpp"
#include "game/rules/character_table.hpp"

namespace zephra {

enum class ShopTab { item, gold, star, character };
template <>
inline constexpr auto id_texts<ShopTab> = texts("item", "gold", "star", "character");

struct Offer {
    ShopTab tab{};
    std::string name;  // in the player's language
    Price price;
};

inline constexpr ById<RunItem, Price> item_prices{{{
    {Currency::gold, 600},   // time_bonus
    {Currency::gold, 600},   // headstart
    {Currency::gold, 900},   // bunsin
    {Currency::gold, 900},   // buddha_hands
    {Currency::gold, 1200},  // relay
    {Currency::gem, 2},      // revival
}}};

struct Pack {
    int amount = 0;
    int gems = 0;
};

inline constexpr std::array<Pack, 6> gold_packs{
    {{5000, 5}, {11000, 10}, {23000, 20}, {36000, 30}, {62500, 50}, {130000, 100}}};
inline constexpr std::array<Pack, 5> star_packs{{{5, 5}, {12, 10}, {30, 20}, {50, 30}, {100, 50}}};

// A character with a gem price is locked, and costs those gems, until an unlock mark offers it for gold.
constexpr Price character_price(const ShopInfo& info, bool unlocked) {
    return info.gem > 0 && !unlocked ? Price{Currency::gem, info.gem} : Price{Currency::gold, info.gold};
}

std::string purchase_question(const App& app, const Offer& offer);

}  // namespace zephra
