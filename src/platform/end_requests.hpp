// SIGTERM, SIGINT and SIGHUP ask the game to end. They end it the way that closing its window does, so that
// it lets go of its saves as it should, and no wait of the game's may hold them up.
#pragma once

namespace platform {

/// While one lives, the three signals are noted rather than left to end the process where it stands, and
/// whatever they had before comes back when it goes. A signal that the process was started ignoring stays
/// ignored, as whoever started it asked. One at a time, since signals are the whole process's.
class EndRequests {
public:
    /// Throws when it cannot be set up.
    EndRequests();
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;
};

/// Whether one of the signals has come since the `EndRequests` that lives now was made; false while none
/// lives.
bool end_requested();

/// Becomes readable once one has come, for a wait that nothing else would cut short; -1 while no
/// `EndRequests` lives.
int end_request_descriptor();

}  // namespace platform
