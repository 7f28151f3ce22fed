/*
 * Holds each character's shop prices and rank, and looks up the translated name.
 */
#include "game/rules/character_table.hpp"

namespace zephra {
namespace {

// Entries go by position and must keep the order of Character.
constexpr ById<Character, ShopInfo> shopInfos{{{
    {0, 0, 'd'},       // zephra
    {60, 0, 's'},      // dure
    {50, 18000, 'b'},  // vivo
    {50, 20000, 'b'},  // master
    {50, 0, 'b'},      // davo_riz
    {0, 5000, 'c'},    // zi_ruza
    {60, 22000, 'a'},  // zephra_b
    {70, 40000, 'a'},  // dure_v
}}};

}  // namespace

const ShopInfo& shop_info(Character id) {
    return shopInfos[id];
}

std::string character_name(const App& app, Character id) {
    // master's text is stored under `character_dazi`; the others use their own id.
    return app._s(join("character_", id == Character::master ? "dazi" : text_of(id)));
}

}  // namespace zephra
