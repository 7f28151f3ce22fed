/*
 * Turns the source folder into a list of jobs and a list of faults. The sources are found and
 * sorted, then read in parallel, each into a Reading of its own, so that no two threads write to
 * the same one. They are merged on one thread at the end, in sorted order.
 */
#include "baker/plan.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "baker/parallel.hpp"

namespace baker {
namespace {

struct Reading {
    std::string source;
    std::vector<Recipe> recipes;
    Faults faults;

    // Keeps what a step throws as a fault of this source. This also meets the demand of
    // for_each_parallel that its work must not throw.
    template <class Step>
    void attempt(const std::string& what, Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{}: {}{}", source, what, error.what()));
        }
    }
};

std::vector<Reading> find_sources(const Options& options) {
    std::vector<Reading> readings;
    for (const auto& entry : fs::recursive_directory_iterator(options.sources / "art")) {
        const std::string name = entry.path().lexically_relative(options.sources).generic_string();
        if (name.ends_with(".svg") && name.find(options.only) != name.npos) readings.push_back({name});
    }
    // A folder is listed in no fixed order; sorting gives the same plan each time, and the same
    // owner to a file drawn twice.
    std::ranges::sort(readings, {}, &Reading::source);
    return readings;
}

void read(Reading& reading, const fs::path& sources, const Languages& languages) {
    const Source source(sources / reading.source);
    for (const Element* symbol : source.pictures) {
        // Each picture has its own attempt, so a broken one does not stop those after it.
        reading.attempt(symbol->get("data-picture") + ": ", [&] {
            std::ranges::move(picture_recipes(source, *symbol, languages),
                              std::back_inserter(reading.recipes));
        });
    }
    if (source.root().has("data-sheet"))
        reading.recipes.push_back(sheet_recipe(source, sources / "data/sheets"));
    if (source.root().has("data-font"))
        reading.recipes.push_back(font_recipe(source, sources / "data/fonts"));
}

}  // namespace

Plan make_plan(const Options& options) {
    const Languages languages = read_languages(options.sources / "lang");
    std::vector<Reading> readings = find_sources(options);
    for_each_parallel(readings, [&](Reading& reading) {
        reading.attempt("", [&] { read(reading, options.sources, languages); });
    });

    Plan plan;
    std::map<std::string, std::string> drawn_by;
    for (Reading& reading : readings) {
        std::ranges::move(reading.faults, std::back_inserter(plan.faults));
        for (Recipe& recipe : reading.recipes) {
            // emplace leaves an existing entry alone, so `owner` is then the source that came
            // first.
            const auto [owner, first] = drawn_by.emplace(recipe.files.front(), reading.source);
            if (first) {
                plan.jobs.push_back({reading.source, std::move(recipe)});
            } else {
                plan.faults.push_back(
                    fmt::format("{}: {} is also drawn by {}", reading.source, owner->first, owner->second));
            }
        }
    }
    return plan;
}

}  // namespace baker
