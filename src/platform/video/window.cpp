#include "platform/video/window.hpp"

#include <SDL.h>

#include <stdexcept>

#include "platform/owned.hpp"
#include "platform/video/renderer.hpp"

namespace platform {
namespace {

constexpr int usual_refresh_rate = 60;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error{"cannot open a window: " + reason};
}

class Video {
public:
    explicit Video(Window::Place place) {
        if (place == Window::Place::offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());
    }
    Video(const Video&) = delete;
    ~Video() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

/// Left to choose, SDL settles for a driver that shows nothing when it finds no display.
bool found_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* open_window(const char* title, engine::ScreenSize size) {
    if (found_no_display()) fail("there is no display");
    // Asking for OpenGL at once spares the renderer making the window a second time.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (SDL_Window* window =
                SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
            return window;
        }
    }
    fail(SDL_GetError());
}

SDL_Renderer* open_renderer(SDL_Window* window) {
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) fail(SDL_GetError());
    return renderer;
}

engine::Vec2 to_vec(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

struct Window::Inside {
    Inside(Place place, const char* title, engine::ScreenSize size)
        : video(place),
          window(open_window(title, size)),
          sdl(open_renderer(window.get())),
          renderer(sdl.get()) {}

    engine::ScreenSize pixels() const {
        engine::ScreenSize size;
        SDL_GetRendererOutputSize(sdl.get(), &size.width, &size.height);
        return size;
    }

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> sdl;
    Renderer renderer;
};

Window::Window(Place place, const char* title, engine::ScreenSize size, Content content)
    : inside_(std::make_unique<Inside>(place, title, size)), content_(content) {
    // Keys are buttons here: an input method must not swallow Space.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::draw(const engine::DrawList& list) {
    // A broken picture may have ended the last frame on the masks' layer.
    SDL_SetRenderTarget(inside_->sdl.get(), nullptr);
    const auto [width, height] = inside_->pixels();
    inside_->renderer.draw(list, {content_, to_vec(width, height)});
}

Bitmap Window::capture() const {
    const auto [width, height] = inside_->pixels();
    Bitmap bitmap{width, height};
    if (SDL_RenderReadPixels(inside_->sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.pitch()) != 0) {
        throw std::runtime_error{std::string{"cannot read the screen: "} + SDL_GetError()};
    }
    for (engine::Color& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Window::set_icon(const Bitmap& picture) {
    // SDL copies the pixels, so the surface need not outlive the call.
    const Owned<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.pitch(), SDL_PIXELFORMAT_RGBA32)};
    if (surface) SDL_SetWindowIcon(inside_->window.get(), surface.get());
}

void Window::present() {
    SDL_RenderPresent(inside_->sdl.get());
}

engine::Vec2 Window::to_content(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(inside_->window.get(), &width, &height);
    return Viewport{content_, to_vec(width, height)}.to_content(to_vec(x, y));
}

engine::Millis Window::refresh_period() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(inside_->window.get()), &mode);
    return engine::Millis{std::chrono::seconds{1}} / std::max(mode.refresh_rate, usual_refresh_rate);
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
// Once the OpenGL driver is unloaded, all that its own globals point to looks leaked. Keeping it loaded needs
// no suppression that could hide a leak of ours. It lives beside the window, so that every program that opens
// one, the game's own among them, keeps its driver.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
