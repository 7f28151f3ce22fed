#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <list>
#include <set>

#include "baker/files.hpp"
#include "map_baker/pictures.hpp"
#include "map_baker/stages.hpp"
#include "map_baker/tiled.hpp"

namespace {

namespace fs = std::filesystem;
using namespace maps;

struct Options {
    fs::path sources = "data/maps";
    fs::path resources = "build/resources";
    std::string show;
    fs::path picture = "stage.png";
};

std::list<Source> read_sources(const fs::path& folder) {
    std::list<Source> sources;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() == ".map") sources.push_back(parse_source(file, baker::read_file(file)));
    }
    return sources;
}

void bake(const Options& options) {
    const std::list<Source> sources = read_sources(options.sources);
    std::vector<Stage> stages;
    for (const Source& source : sources) std::ranges::move(build_stages(source), std::back_inserter(stages));
    check_whole_game(stages);

    const fs::path folder = options.resources / "data/maps";
    write_tiles(options.resources, folder);
    for (const Stage& stage : stages)
        baker::write_file(folder / (stage.spec.name + ".json"), tiled_json(stage.grid, stage.spec.form));
}

// Checks no rule on the way, so that unfinished work can be looked at.
std::vector<const Segment*> segments_named(const std::list<Source>& sources, const std::string& name) {
    std::vector<const Segment*> found;
    for (const Source& source : sources) {
        for (const Segment& segment : source.segments) {
            if (segment.name == name || fs::path(segment.place.file).stem() == name)
                found.push_back(&segment);
        }
        for (const StageSource& stage : source.stages) {
            if (stage.name != name) continue;
            for (const Step& step : stage.steps) found.push_back(&source.segment_of(step));
        }
    }
    if (found.empty()) throw std::runtime_error("no stage, segment or source is called " + name);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the stages of Zephra Ninja from data/maps/, or draws one.");
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", options.sources, "The folder of .map files");
    app.add_option("--resources", options.resources, "The resources folder, with its pictures baked");
    app.add_option("--show", options.show,
                   "Draw a stage (level1_1), a segment or a whole source (world1) instead");
    app.add_option("--picture", options.picture, "The PNG file to draw it in");
    CLI11_PARSE(app, argc, argv);

    try {
        if (options.show.empty()) {
            bake(options);
        } else {
            write_overview(options.resources, segments_named(read_sources(options.sources), options.show),
                           options.picture);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
