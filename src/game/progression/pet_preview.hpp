// A pet that shows itself off, outside any run.
#pragma once

#include "app/app.hpp"

namespace zephra {

// It plays until it is removed.
void add_pet_preview(App& app, engine::Group parent, Pet id, engine::Vec2 place);

}  // namespace zephra
