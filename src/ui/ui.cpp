/*
 * Creates the dialog, popups and messages in one call, which must come before any of them is
 * shown.
 */
#include "ui/ui.hpp"

#include "ui/dialog.hpp"
#include "ui/messages.hpp"
#include "ui/relay_popup.hpp"
#include "ui/revival_popup.hpp"

namespace zephra {

void create_toolkit(Ui& ui, engine::Group screen, std::function<void()> force_pause) {
    create_dialog(ui);
    create_relay_popup(ui);
    create_revival_popup(ui, std::move(force_pause));
    create_messages(ui, screen);
}

}  // namespace zephra
