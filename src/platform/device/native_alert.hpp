// The system's own alert box, which needs no window of the game's and so can speak even of a game that never
// started.
#pragma once

#include "engine/device/device.hpp"

namespace platform {

/// Shows the alert, its message wrapped to fit the display that it opens on, and waits until it is closed.
/// Returns the button pressed, counted from 1; 0 when the box was closed or could not be shown, as where
/// there is no display, or when a signal to end the game came first (end_requests.hpp). `then` is not called.
/// The box is drawn by a new start of this program, which `run_program` hands to `serve_alert_box`
/// (alert_process.hpp).
int ask(const engine::Alert& alert);

}  // namespace platform
