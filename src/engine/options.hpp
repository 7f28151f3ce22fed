#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct ScreenSize {
    int width = 1280, height = 720;
};

/// How the application was launched: the command line laid over the settings of the build.
struct Options {
    std::filesystem::path documents, resources;
    ScreenSize screen;
    std::string platform, model, language;

    // An empty address means that there is nobody to contact.
    std::string host;
    int port = 441;
    std::string analytics_host;  ///< NAME or NAME:PORT
    std::string android_store_url, ios_store_url;
    /// The authorities to trust, in place of the system's.
    std::filesystem::path ca_file;
};

}  // namespace engine
