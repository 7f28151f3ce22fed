/*
 * Builds the parts of a desktop game in one initializer list. They are made in the order the
 * header declares them, each from earlier ones, so the engine comes last and is destroyed before
 * what it refers to.
 */
#include "platform/desktop.hpp"

#include "platform/audio/openal_speaker.hpp"
#include "platform/audio/silent_speaker.hpp"
#include "platform/command_line.hpp"
#include "platform/video/png.hpp"

namespace platform {
namespace {

std::unique_ptr<engine::Speaker> speaker_or_silence(const engine::Files& files, engine::Device& device) {
    if (auto speaker = open_speaker(files)) return speaker;
    // Needs a finished device, so the device is declared ahead of the speaker.
    device.print("There is no audio device: the game runs silent.");
    return std::make_unique<SilentSpeaker>(files);
}

}  // namespace

Desktop::Desktop(const char* title, const char* icon, const engine::Options& options,
                 const WindowState& opening, const Content& content, std::uint64_t seed)
    : files(open_directories(options)),
      window(Window::Place::desktop, title, opening, content),
      gallery(files, Gallery::Decoding::ahead),
      device(options, files),
      speaker(speaker_or_silence(files, device)),
      http({.ca_file = options.ca_file}),
      engine({gallery, *speaker, http, device, files}, content.size, seed) {
    window.set_icon(load_png(files.resource(icon)));
}

}  // namespace platform
