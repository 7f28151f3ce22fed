// The tip at the start of a run, and the tutorial's line.
#pragma once

#include <string_view>

#include "ui/ui.hpp"

namespace zephra {

void create_messages(Ui& ui, engine::Group screen);

// Shows one of the start tips, at random, for 2600 ms.
void showSecret(Ui& ui);

void t_message(Ui& ui, std::string_view text, bool immediate = false);
void t_message_close(Ui& ui);

}  // namespace zephra
