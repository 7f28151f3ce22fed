#pragma once

#include <memory>
#include <optional>

#include "engine/display/graphics.hpp"
#include "engine/options.hpp"
#include "engine/time.hpp"
#include "platform/video/bitmap.hpp"
#include "platform/video/viewport.hpp"

namespace platform {

/// Where a window is on the desktop, in the desktop's coordinates.
struct WindowState {
    struct Corner {
        int x = 0, y = 0;
    };

    engine::ScreenSize size;  ///< out of full screen
    /// The top left of its frame; without one, it is centred on the first display.
    std::optional<Corner> corner;
    bool fullscreen = false;
};

/// What the game is drawn on. Windows that are open together must all be on the desktop or all off it.
class Window {
public:
    enum class Place { desktop, offscreen };

    /// Throws when it is meant for the desktop and there is no display. On the desktop it fits the usable
    /// area of its display in the shape that it was asked for. Opened full screen, it covers that display,
    /// and the window that it was asked to be is what it becomes when it leaves full screen.
    Window(Place place, const char* title, const WindowState& state, Content content);
    ~Window();

    /// Throws once for each broken picture, naming it.
    void draw(const engine::DrawList& list);
    /// What has been drawn since the last `present`.
    Bitmap capture() const;
    void present();

    /// What the desktop shows for the window in its task bar and switcher.
    void set_icon(const Bitmap& picture);

    /// Between covering the whole display and the window that it was before, or was asked to be. The content
    /// keeps its shape, letterboxed.
    void toggle_fullscreen();
    bool is_fullscreen() const;
    /// As a new window should open to look the same.
    WindowState state() const;

    /// From the coordinates of pointer events.
    engine::Vec2 to_content(int x, int y) const;
    /// Moves the pointer over that point of the content.
    void point_at(engine::Vec2 point);
    engine::Millis refresh_period() const;

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
    Content content_;
};

/// The size of the display that a window so placed opens on. Throws when there is none.
engine::ScreenSize display_size(const WindowState& state);

}  // namespace platform
