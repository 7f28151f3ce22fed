// The game's one modal dialog. A new one replaces the one that is open.
#pragma once

#include <functional>
#include <string>

#include "ui/reward.hpp"
#include "ui/ui.hpp"

namespace zephra {

enum class DialogKind {
    check,             // OK
    confirm,           // OK and Cancel
    mission,           // a reward, OK and Receive
    mission_complete,  // a reward and OK
};

// A button without a handler closes the dialog. One with a handler leaves that to the handler.
struct DialogRequest {
    DialogKind kind = DialogKind::check;
    std::string text;
    std::function<void()> on_ok;
    std::function<void()> on_cancel;  // of the second button, be it Cancel or Receive
    Reward reward;
    std::function<void()> on_replaced;  // another dialog has taken its place before it was answered
};

void create_dialog(Ui& ui);
void dialog(Ui& ui, DialogRequest request);

// Sets `block_touch` to `keep_blocked` now, and releases the START guard 200 ms later.
void closeDialog(Ui& ui, bool keep_blocked = false);

bool is_dialog_open(Ui& ui);

// Cuts its coming or going short. Held halfway by a pause, it would take every touch and answer none.
void settle_dialog(Ui& ui);

}  // namespace zephra
