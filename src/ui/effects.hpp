// Small flourishes of a run.
#pragma once

#include <string_view>

#include "app/app.hpp"

namespace zephra {

// Pops a text of the run's display in and out again.
void pop_text(App& app, engine::BitmapText label, std::string_view text);
void showBonusScore(App& app, std::string_view text);

// A large and a small flash inside the group.
void effectImpact(App& app, engine::Group group);
void effectImpact2(App& app, engine::Group group);

// Replaces the runner's marker on the progress map.
void updateMarker(App& app, Character id, bool hidden = false);

}  // namespace zephra
