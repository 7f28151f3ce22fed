#include "platform/video/window.hpp"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

#include "platform/owned.hpp"
#include "platform/video/desktop_place.hpp"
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
        if (place == Window::Place::offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The game's own handlers take the signals to end (end_requests.hpp); SDL's would only queue an
        // event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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

SDL_Rect bounds_of_display(int display) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) fail(SDL_GetError());
    return bounds;
}

SDL_Rect usable_bounds_of_display(int display) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) fail(SDL_GetError());
    return bounds;
}

/// The display that holds most of that area, or is nearest to it.
int display_holding(const SDL_Rect& area) {
    return std::max(SDL_GetRectDisplayIndex(&area), 0);
}

/// As large as it was asked to be, or the most of that shape that the area holds.
engine::ScreenSize fitted(engine::ScreenSize size, const SDL_Rect& area) {
    const double shrink =
        std::min({1.0, static_cast<double>(area.w) / size.width, static_cast<double>(area.h) / size.height});
    return {std::max(1, static_cast<int>(std::lround(size.width * shrink))),
            std::max(1, static_cast<int>(std::lround(size.height * shrink)))};
}

/// Where a window goes out of full screen. On the desktop it fits the usable area of its display, so that
/// nothing of the game lies beyond the display or under a panel.
SDL_Rect windowed_area(Window::Place place, const WindowState& state) {
    if (place == Window::Place::offscreen)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, state.size.width, state.size.height};
    if (found_no_display()) fail("there is no display");
    if (const auto corner = state.corner) {
        const SDL_Rect asked{corner->x, corner->y, state.size.width, state.size.height};
        const auto [width, height] = fitted(state.size, usable_bounds_of_display(display_holding(asked)));
        return {corner->x, corner->y, width, height};
    }
    const SDL_Rect usable = usable_bounds_of_display(0);
    const auto [width, height] = fitted(state.size, usable);
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

// Full screen is asked of the window manager, and where there is none, SDL reports the display's size while
// the window keeps its own. Laid over the display first, the window fills it either way.
SDL_Window* open_window(const char* title, const SDL_Rect& place, bool fullscreen) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Asking for OpenGL at once spares the renderer making the window a second time.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (SDL_Window* window = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, drawing | flags))
            return window;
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
    Inside(Place place, const char* title, const WindowState& state)
        : video(place),
          windowed(windowed_area(place, state)),
          window(open_window(title,
                             state.fullscreen ? bounds_of_display(display_holding(windowed)) : windowed,
                             state.fullscreen)),
          sdl(open_renderer(window.get())),
          renderer(sdl.get()) {}

    void place(const SDL_Rect& area) const {
        SDL_SetWindowSize(window.get(), area.w, area.h);
        SDL_SetWindowPosition(window.get(), area.x, area.y);
    }

    /// Where the window is, as `place` takes it.
    SDL_Rect area() const {
        SDL_Rect area{0, 0, 0, 0};
        if (const auto place = desktop_place(window.get())) {
            area.x = place->x;
            area.y = place->y;
        } else {
            SDL_GetWindowPosition(window.get(), &area.x, &area.y);
        }
        SDL_GetWindowSize(window.get(), &area.w, &area.h);
        // Under a window manager, SDL places the window by its frame but reports where its inside is: left as
        // it is, the window would creep by its title bar at every return.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window.get(), &top, &left, nullptr, nullptr) == 0) {
            area.x -= left;
            area.y -= top;
        }
        return area;
    }

    engine::ScreenSize pixels() const {
        engine::ScreenSize size;
        SDL_GetRendererOutputSize(sdl.get(), &size.width, &size.height);
        return size;
    }

    Video video;
    SDL_Rect windowed;  ///< where the window goes when it leaves full screen
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> sdl;
    Renderer renderer;
};

Window::Window(Place place, const char* title, const WindowState& state, Content content)
    : inside_(std::make_unique<Inside>(place, title, state)), content_(content) {
    // Keys are buttons here: an input method must not swallow Space.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::draw(const engine::DrawList& list) {
    // A failure may have ended the last frame on the masks' layer.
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

void Window::toggle_fullscreen() {
    SDL_Window* const window = inside_->window.get();
    if (is_fullscreen()) {
        SDL_SetWindowFullscreen(window, 0);
        // Where no window manager gives the window its old size back, SDL leaves it as large as the display.
        inside_->place(inside_->windowed);
        return;
    }
    inside_->windowed = inside_->area();
    inside_->place(bounds_of_display(SDL_GetWindowDisplayIndex(window)));  // as when it opens full screen
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::is_fullscreen() const {
    return (SDL_GetWindowFlags(inside_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

WindowState Window::state() const {
    const bool fullscreen = is_fullscreen();
    const SDL_Rect area = fullscreen ? inside_->windowed : inside_->area();
    return {{area.w, area.h}, WindowState::Corner{area.x, area.y}, fullscreen};
}

engine::Vec2 Window::to_content(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(inside_->window.get(), &width, &height);
    return Viewport{content_, to_vec(width, height)}.to_content(to_vec(x, y));
}

void Window::point_at(engine::Vec2 point) {
    int width = 0, height = 0;
    SDL_GetWindowSize(inside_->window.get(), &width, &height);
    const engine::Vec2 pixel = Viewport{content_, to_vec(width, height)}.to_screen(point);
    SDL_WarpMouseInWindow(inside_->window.get(), static_cast<int>(std::lround(pixel.x)),
                          static_cast<int>(std::lround(pixel.y)));
}

engine::Millis Window::refresh_period() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(inside_->window.get()), &mode);
    return engine::Millis{std::chrono::seconds{1}} / std::max(mode.refresh_rate, usual_refresh_rate);
}

engine::ScreenSize display_size(const WindowState& state) {
    const Video video{Window::Place::desktop};
    const SDL_Rect bounds = bounds_of_display(display_holding(windowed_area(Window::Place::desktop, state)));
    return {bounds.w, bounds.h};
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
