#pragma once

#include <memory>

#include "engine/display/graphics.hpp"
#include "engine/options.hpp"
#include "engine/time.hpp"
#include "platform/video/bitmap.hpp"
#include "platform/video/viewport.hpp"

namespace platform {

/// What the game is drawn on. Windows that are open together must all be on the desktop or all off it.
class Window {
public:
    enum class Place { desktop, offscreen };

    /// Throws when it is meant for the desktop and there is no display. Opened full screen, it covers the
    /// first display, and `size` is the window that it becomes when it leaves full screen.
    Window(Place place, const char* title, engine::ScreenSize size, Content content, bool fullscreen = false);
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

/// The size of the display that windows open on. Throws when there is none.
engine::ScreenSize display_size();

}  // namespace platform
