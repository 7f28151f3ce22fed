#include "game/run/map_shelf.hpp"

#include <stdexcept>

namespace zephra {

namespace {

// A file that cannot be read names itself in its error; a damaged one is named here.
MapReading read(const engine::Files& files, const std::string& path) {
    MapReading reading;
    try {
        reading = parse_map(files.read_resource(path));
    } catch (const std::runtime_error& error) {
        return {.fault = error.what()};
    }
    if (!reading.cells) {
        reading.fault =
            join("cannot read the stage map ", files.resource(path).string(), ": ", reading.fault);
    }
    return reading;
}

}  // namespace

void MapShelf::stock(const engine::Files& files, const std::vector<std::string>& paths) {
    std::map<std::string, Copy> stocked;
    for (const std::string& path : paths) {
        const engine::FileStamp stamp = engine::stamp_of(files.resource(path));
        const auto held = copies_.find(path);
        if (held != copies_.end() && held->second.stamp == stamp) {
            stocked.insert(copies_.extract(held));
        } else {
            // With copies of the folders, so that the reading may outlast the game that asked for it.
            stocked.try_emplace(path, Copy{stamp, std::async(std::launch::async, read, files, path).share()});
        }
    }
    copies_ = std::move(stocked);
}

MapReading MapShelf::take(const engine::Files& files, const std::string& path) {
    const auto held = copies_.find(path);
    if (held == copies_.end() || held->second.stamp != engine::stamp_of(files.resource(path)))
        return read(files, path);
    return held->second.reading.get();
}

}  // namespace zephra
