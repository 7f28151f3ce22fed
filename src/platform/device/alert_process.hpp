// The system's alert box is drawn in a process of the game's own, started afresh from the game's program
// file. The box's library waits for its box in a way that nothing interrupts, from a process that it forks
// off the caller, and a box forked off a game with threads, or left behind by a game that is gone, is no box
// to trust. A process of our own is one that the game can end.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct AlertBox {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// The X window that the box is placed over; 0 places it on the first display.
    unsigned long over_window = 0;
};

/// Shows the box in its own process and waits for it: the button pressed, counted from 1, or 0 when the box
/// was closed or could not be shown. A signal to end the game (end_requests.hpp) takes the box down and
/// returns 0 at once. Should this process die meanwhile, even killed, the box goes with it; so it does when
/// the calling thread ends, which is why it blocks that thread.
int show_in_own_process(const AlertBox& box);

/// Whether this process was started to show a box for the game. `run_program` then hands over to
/// `serve_alert_box` before anything else, so every program that opens a window can show boxes.
bool is_alert_box_process();

/// Shows the box that the game sends on standard input and writes back the button pressed. The exit code.
int serve_alert_box();

}  // namespace platform
