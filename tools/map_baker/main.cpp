/*
 * Reads the folder's .map files into sources, then either bakes or draws. Baking builds and checks
 * all stages before it writes the tile images and one JSON file per stage; with --show the named
 * segments are drawn into a PNG first and the same checks run afterwards. Stages and segment lists
 * point into the sources, so both paths hold the list of sources to their end. Faults travel as
 * exceptions to main, which prints them and returns 1.
 */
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
    fs::path sources = fs::path{ZEPHRA_SOURCES} / "data/maps";
    fs::path resources = baker::program_folder() / "resources";
    std::string show;
    fs::path picture = "stage.png";
};

std::list<Source> read_sources(const fs::path& folder) {
    baker::require_folder(folder, "the stages' .map files");
    std::list<Source> sources;
    // A directory is listed in no fixed order. The set sorts the paths, so that the sources, and
    // with them the first fault, come in the same order on each run.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() == ".map") sources.push_back(parse_source(file, baker::read_file(file)));
    }
    return sources;
}

// Throws the first fault that the bake refuses.
std::vector<Stage> build_game(const std::list<Source>& sources) {
    std::vector<Stage> stages;
    for (const Source& source : sources) std::ranges::move(build_stages(source), std::back_inserter(stages));
    check_whole_game(stages);
    return stages;
}

void bake(const Options& options) {
    const std::list<Source> sources = read_sources(options.sources);
    // Runs to its end before anything is written, so a refused source leaves the resources as they
    // were.
    const std::vector<Stage> stages = build_game(sources);
    const fs::path folder = options.resources / "data/maps";
    write_tiles(options.resources, folder);
    for (const Stage& stage : stages)
        baker::write_file(folder / (stage.spec.name + ".json"), tiled_json(stage.grid, stage.spec.form));
}

// Checks no rule on the way, so that unfinished work can be looked at; `show` says when the bake refuses it.
std::vector<const Segment*> segments_named(const std::list<Source>& sources, const std::string& name) {
    std::vector<const Segment*> found;
    for (const Source& source : sources) {
        for (const Segment& segment : source.segments) {
            // One name can match in several ways, and the matches add up. For "world1" the stem of
            // world1.map matches at each of its segments, so all of them are taken, in source
            // order.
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

void show(const Options& options) {
    const std::list<Source> sources = read_sources(options.sources);
    write_overview(options.resources, segments_named(sources, options.show), options.picture);
    // The picture is already written by now, so a refusal still leaves something to look at. The
    // new exception makes the program end with 1.
    try {
        build_game(sources);
    } catch (const std::exception& fault) {
        throw std::runtime_error(
            fmt::format("{}\nThe bake refuses these sources, so {} shows {} as drawn, not as "
                        "the game has it",
                        fault.what(), options.picture.string(), options.show));
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the stages of Zephra Ninja from their .map files, or draws one.");
    // An option takes over these defaults when it is added, so this must come before the first
    // add_option.
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", options.sources, "The folder of .map files");
    app.add_option("--resources", options.resources, "The resources folder, with its pictures baked");
    app.add_option("--show", options.show,
                   "Draw a stage (level1_1), a segment or a whole source (world1) instead");
    app.add_option("--picture", options.picture, "The PNG file to draw it in");
    CLI11_PARSE(app, argc, argv);

    try {
        options.show.empty() ? bake(options) : show(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
