// Five seconds to decide on a revival.
#pragma once

#include <functional>

#include "ui/ui.hpp"

namespace zephra {

void create_revival_popup(Ui& ui, std::function<void()> force_pause);

// Pauses the run and never resumes it: each callback must.
void askRevival(Ui& ui, std::function<void()> on_use, std::function<void()> on_cancel);

}  // namespace zephra
