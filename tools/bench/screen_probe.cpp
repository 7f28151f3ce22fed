/*
 * Opens a connection to the X display and copies one row of the root window, so that successive
 * looks can be compared.
 */
#include "bench/screen_probe.hpp"

#include <X11/Xutil.h>

#include <stdexcept>

namespace bench {

ScreenProbe::ScreenProbe(const engine::Rect& row)
    : display_(XOpenDisplay(nullptr), XCloseDisplay), row_(row) {
    if (!display_) throw std::runtime_error{"cannot open the display"};
}

std::vector<unsigned long> ScreenProbe::look() {
    XImage* const image =
        XGetImage(display_.get(), XDefaultRootWindow(display_.get()), static_cast<int>(row_.x),
                  static_cast<int>(row_.y), static_cast<unsigned>(row_.width), 1, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error{"cannot read the display"};

    // Keeps the low 24 bits, so that 0xff102030 and 0x00102030 both read as 0x102030 and do not
    // pass for a change.
    constexpr unsigned long without_alpha = 0xffffff;
    std::vector<unsigned long> pixels;
    for (int x = 0; x < image->width; ++x) pixels.push_back(XGetPixel(image, x, 0) & without_alpha);
    XDestroyImage(image);
    return pixels;
}

}  // namespace bench
