/*
 * Brings the output folder up to date with its sources. bake joins the plan's jobs with plain
 * copies, drops those whose fingerprint still matches the ledger, and cooks the rest in parallel.
 * The ledger is read before the jobs are sifted and written back once they have all ended. A job
 * that throws becomes a fault, and the others go on.
 */
#include "baker/bake.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "baker/language.hpp"
#include "baker/parallel.hpp"

namespace baker {
namespace {

// For each baked file, the fingerprint of what it was made from.
using Ledger = std::map<std::string, std::string>;

constexpr auto ledger_name = ".pictures";

constexpr std::pair<const char*, const char*> installed_fonts[] = {
    {"/usr/share/fonts/truetype/woowa-bm/BMJUA_ttf.ttf", "fonts/jua.ttf"},
    {"/usr/share/doc/fonts-woowa-bm/copyright", "fonts/jua-licence.txt"},
    {"/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf", "fonts/rocknroll.ttf"},
    {"/usr/share/doc/fonts-rocknroll/copyright", "fonts/rocknroll-licence.txt"},
};

// The bytes are read while planning and travel as the recipe's table, so the fingerprint covers
// them and cooking just hands them back.
Job copy_job(const fs::path& from, const std::string& to) {
    return {from.string(), {.files = {to}, .table = read_file(from), .cook = [](const Recipe& recipe) {
                                return std::vector{recipe.table};
                            }}};
}

void add_copies(const fs::path& sources, std::vector<Job>& jobs) {
    for (const auto& [from, to] : installed_fonts) jobs.push_back(copy_job(from, to));
    // Only the languages' own files: the folder also holds its build script.
    for (const Language& language : read_languages(sources / "lang")) {
        const std::string file = "lang/" + language.locale + ".txt";
        if (fs::exists(sources / file)) jobs.push_back(copy_job(sources / file, file));
    }
}

Ledger read_ledger(const fs::path& file) {
    Ledger ledger;
    if (!fs::exists(file)) return ledger;
    for (const std::string& line : split(read_file(file), "\n")) {
        // A line without exactly two fields is passed over, and the file it stood for counts as
        // out of date.
        if (const auto fields = split(line, "\t"); fields.size() == 2) ledger[fields[0]] = fields[1];
    }
    return ledger;
}

void write_ledger(const fs::path& file, const Ledger& ledger) {
    std::string lines;
    for (const auto& [name, print] : ledger) lines += fmt::format("{}\t{}\n", name, print);
    write_file(file, lines);
}

// The baker's own program counts too: a new one may draw the same source differently.
std::string fingerprint(const Recipe& recipe) {
    constexpr std::hash<std::string> hash;
    // Static, so the program is read and hashed once per run and not for each recipe.
    static const std::size_t program = hash(read_file("/proc/self/exe"));
    std::string all = fmt::format("{} {}", program, recipe.table);
    for (const Drawing& drawing : recipe.drawings) all += fmt::format("{} {}", drawing.density, drawing.svg);
    return fmt::format("{:016x}", hash(all));
}

bool is_current(const Recipe& recipe, const Ledger& ledger, const fs::path& out) {
    const std::string print = fingerprint(recipe);
    // One missing or outdated file is enough to cook the whole recipe again, as its files come out
    // of the same cook.
    return std::ranges::all_of(recipe.files, [&](const std::string& file) {
        return ledger.contains(file) && ledger.at(file) == print && fs::exists(out / file);
    });
}

void remove_stale(const std::vector<Job>& jobs, Ledger& ledger, const fs::path& out) {
    std::set<std::string> wanted;
    for (const Job& job : jobs) wanted.insert(job.recipe.files.begin(), job.recipe.files.end());
    std::erase_if(ledger, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        fs::remove(out / entry.first);
        return true;
    });
}

}  // namespace

Outcome bake(const Options& options) {
    Plan plan = make_plan(options);
    add_copies(options.sources, plan.jobs);
    Ledger ledger = read_ledger(options.out / ledger_name);
    // A plan narrowed by `only`, or one with faults, may lack jobs whose files are still wanted,
    // and those files would be deleted here as stale.
    if (options.only.empty() && plan.faults.empty()) remove_stale(plan.jobs, ledger, options.out);
    std::erase_if(plan.jobs, [&](const Job& job) { return is_current(job.recipe, ledger, options.out); });
    // The long jobs go first, so that no core is left alone with one at the end.
    std::ranges::stable_sort(plan.jobs, std::greater{},
                             [](const Job& job) { return job.recipe.drawings.size(); });

    Outcome outcome{.faults = plan.faults};
    std::mutex bookkeeping;
    for_each_parallel(plan.jobs, [&](const Job& job) {
        const Recipe& recipe = job.recipe;
        try {
            const std::vector<std::string> contents = recipe.cook(recipe);
            for (std::size_t i = 0; i < contents.size(); ++i)
                write_file(options.out / recipe.files[i], contents[i]);
            // Cooking and writing run side by side; the lock covers the shared ledger, count and
            // faults. A print is entered after all files of the recipe are written, so a job that
            // fails keeps its old entry and is tried again by the next bake.
            const std::scoped_lock lock(bookkeeping);
            for (const std::string& file : recipe.files) ledger[file] = fingerprint(recipe);
            ++outcome.baked;
        } catch (const std::exception& error) {
            // Unwinding has already released a lock taken in the try block, so taking it again
            // here cannot deadlock.
            const std::scoped_lock lock(bookkeeping);
            outcome.faults.push_back(
                fmt::format("{}: {}: {}", job.source, recipe.files.front(), error.what()));
        }
    });
    write_ledger(options.out / ledger_name, ledger);
    return outcome;
}

}  // namespace baker
