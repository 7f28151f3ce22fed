#include <random>

#include "config.hpp"
#include "game/game.hpp"
#include "platform/audio/openal_speaker.hpp"
#include "platform/audio/silent_speaker.hpp"
#include "platform/command_line.hpp"
#include "platform/device/desktop_device.hpp"
#include "platform/main_loop.hpp"
#include "platform/net/curl_http.hpp"
#include "platform/video/gallery.hpp"
#include "platform/video/window.hpp"

namespace {

using namespace platform;

std::unique_ptr<engine::Speaker> speaker_or_silence(const engine::Files& files, engine::Device& device) {
    if (auto speaker = open_speaker(files)) return speaker;
    device.print("There is no audio device: the game runs silent.");
    return std::make_unique<SilentSpeaker>(files);
}

void play(const engine::Options& options) {
    const engine::Files files = open_directories(options);
    const Content content = zephra::content_for(options);
    Window window{Window::Place::desktop, zephra::game_title, options.screen, content};
    Gallery gallery{files, Gallery::Decoding::ahead};
    DesktopDevice device{options, files};
    const auto speaker = speaker_or_silence(files, device);
    CurlHttp http{{.ca_file = options.ca_file}};

    engine::Engine engine{{gallery, *speaker, http, device, files}, content.size, std::random_device{}()};
    zephra::Game game{engine, options};
    zephra::launch(game);
    run_main_loop(engine, window, *speaker, device);
}

}  // namespace

int main(int argc, char* argv[]) {
    return run_program({argv, argv + argc}, "Zephra Ninja, a one-touch runner.", play);
}
