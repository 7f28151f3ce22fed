#include "platform/device/alert_font.hpp"

#include <X11/Xlib.h>

#include <clocale>
#include <string>

#include "platform/owned.hpp"

namespace platform {
namespace {

// The box's own choice, which X completes with whatever the server has for the locale's characters.
constexpr auto box_fonts = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

/// The box sets the environment's locale while it is open, and the fonts that X picks follow that.
class BoxLocale {
public:
    BoxLocale() : before_(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, ""); }
    ~BoxLocale() { std::setlocale(LC_CTYPE, before_.c_str()); }
    BoxLocale(const BoxLocale&) = delete;
    BoxLocale& operator=(const BoxLocale&) = delete;

private:
    std::string before_;
};

}  // namespace

struct AlertFont::Inside {
    explicit Inside(Display* opened) : display(opened) {}
    ~Inside() {
        if (fonts) XFreeFontSet(display.get(), fonts);
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

    BoxLocale locale;
    Owned<Display, XCloseDisplay> display;
    XFontSet fonts = nullptr;
};

std::unique_ptr<AlertFont> AlertFont::open() {
    auto inside = std::make_unique<Inside>(XOpenDisplay(nullptr));
    if (!inside->display) return nullptr;
    char** missing = nullptr;
    int missing_count = 0;
    char* drawn_for_missing = nullptr;
    inside->fonts =
        XCreateFontSet(inside->display.get(), box_fonts, &missing, &missing_count, &drawn_for_missing);
    if (missing) XFreeStringList(missing);
    if (!inside->fonts) return nullptr;
    return std::unique_ptr<AlertFont>{new AlertFont{std::move(inside)}};
}

AlertFont::AlertFont(std::unique_ptr<Inside> inside) : inside_(std::move(inside)) {}

AlertFont::~AlertFont() = default;

int AlertFont::width(std::string_view line) const {
    XRectangle ink{}, logical{};
    Xutf8TextExtents(inside_->fonts, line.data(), static_cast<int>(line.size()), &ink, &logical);
    return logical.width;
}

}  // namespace platform
