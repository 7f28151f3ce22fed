// Stage maps read and scanned off the game's thread before they are wanted, so that a change of stage in
// mid-run never waits for the disk. A map is read again when its file has been replaced or written since.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/file_stamp.hpp"
#include "engine/files.hpp"
#include "game/run/stage_map.hpp"

namespace zephra {

class MapShelf {
public:
    // Holds the maps at these resource paths and no others, and starts reading those that it lacks, each on
    // a thread of its own.
    void stock(const engine::Files& files, const std::vector<std::string>& paths);
    // Waits only for a reading that is under way; reads at once what was never asked for.
    MapReading take(const engine::Files& files, const std::string& path);

private:
    struct Copy {
        engine::FileStamp stamp;
        std::shared_future<MapReading> reading;
    };

    std::map<std::string, Copy> copies_;
};

}  // namespace zephra
