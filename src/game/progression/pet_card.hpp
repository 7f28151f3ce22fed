// A pet's card, and the pieces of it that the detail popup and the collection book show too.
#pragma once

#include <string_view>

#include "app/storage/inventory.hpp"

namespace zephra {

inline constexpr engine::Vec2 card_size{130, 216};
inline constexpr engine::Vec2 card_button_place{65, 194};

// The card has its top left at `place`. Its controls are the caller's to add.
engine::Group make_card(const App& app, engine::Group parent, const OwnedPet& pet, engine::Vec2 place);

struct Portrait {
    engine::Vec2 picture;
    double scale = 1;
    engine::Vec2 badge;
};

// The pet's picture, which is returned, and its class badge.
engine::Image add_portrait(engine::Group parent, Pet id, const Portrait& layout);

// A line of text after its icons, given by its left end.
struct SkillRow {
    double x = 0;
    double y = 0;
    double width = 0;
    double size = 11;
};

void add_summary(engine::Group parent, std::string_view summary, const SkillRow& row);
void add_current_skill(const App& app, engine::Group parent, const OwnedPet& pet, const SkillRow& row);
void add_next_skill(const App& app, engine::Group parent, const OwnedPet& pet, const SkillRow& row);

}  // namespace zephra
