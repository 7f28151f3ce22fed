#pragma once

#include <cstdint>
#include <memory>

#include "engine/engine.hpp"
#include "platform/device/desktop_device.hpp"
#include "platform/end_requests.hpp"
#include "platform/net/curl_http.hpp"
#include "platform/video/gallery.hpp"
#include "platform/video/window.hpp"

namespace platform {

/// The engine in a real window, with the sound card if there is one.
struct Desktop {
    /// Throws when there is no display, or a directory cannot be used. `icon` is a picture among the
    /// resources.
    Desktop(const char* title, const char* icon, const engine::Options& options, const WindowState& opening,
            const Content& content, std::uint64_t seed);

    // First, so that a signal to end is noted from before the window opens until its saves are let go.
    const EndRequests end_requests;
    const engine::Files files;
    Window window;
    Gallery gallery;
    DesktopDevice device;
    const std::unique_ptr<engine::Speaker> speaker;
    CurlHttp http;
    engine::Engine engine;
};

}  // namespace platform
