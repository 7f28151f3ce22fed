/*
 * Turns a program's arguments into `engine::Options`, runs the program with them and makes an exit
 * status of how it went. `run_program` starts from `defaults`, and `add_flags` ties each flag to a
 * field of those options, so that parsing overwrites just what was given. The small checks refuse
 * a bad value while parsing, before the program starts. `open_directories` is a separate step that
 * turns the finished options into usable directories.
 */
#include "platform/command_line.hpp"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/device/device.hpp"
#include "platform/build_settings.hpp"
#include "platform/device/alert_process.hpp"
#include "platform/owned.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Stands in for CLI11's own error codes, and differs from EXIT_FAILURE so that a caller can tell a
// wrong argument from a failed run.
constexpr int bad_usage = 2;
constexpr int shortest_side = 64, longest_side = 8192;

// SDL lists the locales with the preferred one first, and only that one's language is taken,
// without its country. No list, or an empty one, gives English.
std::string host_language() {
    const Owned<SDL_Locale, SDL_free> locales{SDL_GetPreferredLocales()};
    return locales && locales->language ? locales->language : "en";
}

// When SDL cannot tell, the path is empty, and the candidates built on it are then relative to the
// working directory.
fs::path beside_the_program() {
    const Owned<char, SDL_free> directory{SDL_GetBasePath()};
    return directory ? directory.get() : "";
}

/// Beside the program in the build tree, under the data directory once installed; the first of them when
/// neither is there, so that the complaint names the usual place.
fs::path default_resources() {
    const fs::path program = beside_the_program();
    const fs::path candidates[] = {program / "resources",
                                   (program / build::installed_resources).lexically_normal()};
    // Taking an error code keeps `is_directory` from throwing, so a candidate that cannot be
    // examined is passed over like one that is absent.
    std::error_code error;
    for (const fs::path& candidate : candidates) {
        if (fs::is_directory(candidate, error)) return candidate;
    }
    return candidates[0];
}

fs::path user_data_directory() {
    // The base directory rule takes an empty XDG_DATA_HOME for an unset one; SDL would make it the root.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home == '\0') {
        unsetenv("XDG_DATA_HOME");
    }
    // SDL also creates this directory, so the call is left until it is known that the saves go
    // there.
    const Owned<char, SDL_free> directory{SDL_GetPrefPath("", "zephra-ninja")};
    // Being one of CLI11's errors, this ends in `run_program` as a usage error, though the parsing
    // is over by then.
    if (!directory) throw CLI::ValidationError{"--documents", "is needed, since there is no data directory"};
    return directory.get();
}

engine::Options defaults() {
    // `documents` stays empty here; `run_program` takes that as the sign that no directory was
    // named.
    return {.resources = default_resources(),
            .platform = SDL_GetPlatform(),
            .model = "Desktop",
            .language = host_language(),
            .host = build::server_host,
            .port = build::server_port,
            .analytics_host = build::analytics_host,
            .android_store_url = build::android_store_url,
            .ios_store_url = build::ios_store_url};
}

std::optional<int> number_within(std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // `from_chars` stops at the first character that is no digit, so the whole text must have been
    // used: "720p" reads as 720 but ends at the p, and is refused. A number too large for an int
    // comes back as an error.
    if (error != std::errc{} || end != text.end() || number < least || number > most) return std::nullopt;
    return number;
}

engine::ScreenSize parse_screen(std::string_view text) {
    const auto cross = text.find('x');
    const auto width = number_within(text.substr(0, cross), shortest_side, longest_side);
    const auto height = number_within(text.substr(cross + 1), shortest_side, longest_side);
    // The test for npos is needed: without an x, `cross + 1` wraps round to 0 and both halves are
    // the whole text, so "720" would pass as 720x720. With "1280x720" the x is at 4, which gives
    // 1280 and 720.
    if (cross != text.npos && width && height) return {*width, *height};
    throw CLI::ValidationError{"--screen", "expected WxH, each from " + std::to_string(shortest_side) +
                                               " to " + std::to_string(longest_side)};
}

bool is_language(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

// An empty one is what an unset shell variable gives, never a directory that was meant.
bool is_path(std::string_view text) {
    return !text.empty();
}

// An empty text passes, and the game takes an empty host to mean that there is no server. A colon
// or a slash is refused, as the host is joined into a URL as it stands. The characters are taken
// as unsigned because `isalnum` is undefined for negative values.
bool is_host(std::string_view text) {
    return std::ranges::all_of(
        text, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

bool is_host_and_port(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == text.npos) return is_host(text);
    // A port needs a host before it, so ":80" is refused. The split is at the first colon:
    // "a:b:80" leaves "b:80" for the port, which is no number.
    return colon > 0 && is_host(text.substr(0, colon)) &&
           number_within(text.substr(colon + 1), 1, UINT16_MAX);
}

// CLI11 takes an empty result as a pass and any other as the complaint. The empty description
// keeps the check out of the help, and both captures are copies, since the validator outlives this
// call.
CLI::Validator expect(bool (*holds)(std::string_view), const std::string& what) {
    return {[=](const std::string& text) { return holds(text) ? "" : "expected " + what + ", not " + text; },
            ""};
}

// The flags keep references into `options`, so it must stay in place until the parsing is done.
void add_flags(CLI::App& app, engine::Options& options) {
    // Read before parsing, while `options.platform` is still the host's own, so that its name is
    // accepted beside the two mobile ones.
    const std::vector<std::string> platforms{std::string{engine::DeviceInfo::android},
                                             std::string{engine::DeviceInfo::ios}, options.platform};
    const auto set_screen = [&options](const std::string& text) { options.screen = parse_screen(text); };
    const engine::ScreenSize usual;

    const auto add_directory = [&app](const char* name, fs::path& directory, const char* help) {
        app.add_option(name, directory, help)->type_name("DIR")->check(expect(is_path, "a directory"));
    };

    app.set_version_flag("--version", std::string{"Zephra Ninja "} + build::version);
    add_directory("--documents", options.documents, "Where the saves are kept");
    add_directory("--resources", options.resources, "Where the pictures, sounds and texts are");
    app.add_option_function<std::string>("--screen", set_screen,
                                         "The screen's size in pixels, " + std::to_string(usual.width) + "x" +
                                             std::to_string(usual.height) + " by default")
        ->type_name("WxH");
    app.add_option("--platform", options.platform, "The platform to pose as")
        ->type_name("NAME")
        ->check(CLI::IsMember(platforms));
    app.add_option("--model", options.model, "The device model to pose as")->type_name("NAME");
    app.add_option("--language", options.language,
                   "The device's language: en, ko or ja; any other plays in English")
        ->type_name("CODE")
        ->check(expect(is_language, "two small letters"));
    app.add_option("--host", options.host, "The game server")
        ->type_name("NAME")
        ->check(expect(is_host, "a host name"));
    app.add_option("--analytics-host", options.analytics_host, "The analytics service")
        ->type_name("NAME[:PORT]")
        ->check(expect(is_host_and_port, "a host name with an optional port"));
    // `ExistingFile` would add a label of its own to the help; blanking it leaves the FILE given
    // here.
    app.add_option("--ca-file", options.ca_file, "The certificate authorities to trust")
        ->type_name("FILE")
        ->check(CLI::Validator{CLI::ExistingFile}.description(""));
}

}  // namespace

int run_program(std::span<const char* const> arguments, const std::string& description,
                const std::function<void(const engine::Options&)>& program,
                const std::vector<NumberFlag>& own_flags, const std::vector<SwitchFlag>& own_switches,
                const std::function<void(const std::string& message)>& show_failure,
                UnnamedSaves unnamed_saves) {
    // Any program that opens a window may show an alert, and its box is drawn by a new start of the program.
    if (is_alert_box_process()) return serve_alert_box();
    engine::Options options = defaults();
    CLI::App app{description};
    add_flags(app, options);
    for (const NumberFlag& flag : own_flags) {
        app.add_option(flag.name, flag.value, flag.help)->check(CLI::Range(std::int64_t{0}, flag.largest));
    }
    // Parsing writes straight into the caller's variables, so `program` finds them already set.
    for (const SwitchFlag& flag : own_switches) app.add_flag(flag.name, flag.value, flag.help);
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        // Settled only after parsing, so that neither `--help` nor a given `--documents` makes a
        // directory that nobody asked for.
        if (options.documents.empty() && unnamed_saves == UnnamedSaves::players)
            options.documents = user_data_directory();
        program(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help` and `--version`; `exit` prints what is due and returns 0
        // for those two, so they count as success.
        return app.exit(error) == 0 ? EXIT_SUCCESS : bad_usage;
    } catch (const std::exception& error) {
        // Only a failure of the run gets here and on to `show_failure`; a usage error goes no
        // further than the console.
        std::cerr << fs::path{arguments[0]}.filename().string() << ": " << error.what() << '\n';
        if (show_failure) show_failure(error.what());
        return EXIT_FAILURE;
    }
}

engine::Files open_directories(const engine::Options& options) {
    std::error_code error;
    // The resources have to be there already, while the documents directory is made on demand,
    // with its parents.
    if (!fs::is_directory(options.resources, error)) {
        throw std::runtime_error{"cannot find the resources directory " + options.resources.string()};
    }
    fs::create_directories(options.documents, error);
    // The error is tested and not the result, which is also false when the directory was there
    // before.
    if (error)
        throw std::system_error{error, "cannot make the documents directory " + options.documents.string()};
    return {options.documents, options.resources};
}

}  // namespace platform
