// Choosing the character who takes over when the run time is out.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/ui.hpp"

namespace zephra {

struct RelayEntry {
    Character equip_character{};
    std::string name;
    int level = 1;
};

// Gets the partner, or nothing for single play. Closing the popup calls nobody.
using RelayChoice = std::function<void(const std::optional<RelayEntry>&)>;

void create_relay_popup(Ui& ui);

// Lists the owned characters other than the one who runs. Does nothing while the popup is open.
void selectRelayFriend(Ui& ui, Character runner, RelayChoice on_selected);

}  // namespace zephra
