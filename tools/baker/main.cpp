/*
 * The command line of the baker: it reads the options, checks the source folders, then either
 * bakes or writes contact sheets. Both ways give a list of faults, and an exception is turned into
 * a list of one, so errors are printed in one place and the exit status is 1 as soon as there is
 * one.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "baker/bake.hpp"
#include "baker/contact.hpp"
#include "baker/files.hpp"

namespace {

// What the sources must hold, so that a bake from the wrong place says what it misses.
constexpr std::pair<const char*, const char*> source_folders[] = {
    {"art", "the pictures' SVG sources"}, {"data", "the sheets' and fonts' tables"}, {"lang", "the texts"}};

}  // namespace

int main(int argc, char** argv) {
    baker::Options options{.sources = ZEPHRA_SOURCES, .out = baker::program_folder() / "resources"};
    std::string contact;
    double zoom = 2;
    CLI::App app("Bakes the pictures, sprite sheets and bitmap fonts of Zephra Ninja from art/.");
    // Must come before the options, which take over these settings as they are added. The help
    // then shows the initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", options.sources, "The folder that holds art/, data/ and lang/");
    app.add_option("--out", options.out, "The resources folder");
    app.add_option("--only", options.only, "Only the sources whose path holds this text");
    app.add_option("--contact", contact, "Write contact sheets to this PNG file instead of baking");
    app.add_option("--zoom", zoom, "Pixels a unit on the contact sheets")->check(CLI::PositiveNumber);
    // Returns from main by itself after printing the help or a usage error.
    CLI11_PARSE(app, argc, argv);

    baker::Faults faults;
    try {
        for (const auto& [folder, holding] : source_folders)
            baker::require_folder(options.sources / folder, holding);
        faults = contact.empty() ? baker::bake(options).faults
                                 : baker::write_contact_sheets(options, contact, zoom);
    } catch (const std::exception& error) {
        faults = {error.what()};
    }
    for (const std::string& fault : faults) fmt::print(stderr, "error: {}\n", fault);
    return faults.empty() ? 0 : 1;
}
