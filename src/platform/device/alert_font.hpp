// The fonts in which SDL's alert box draws on X11. That box lays each line of its message out in one piece,
// however wide, so a line that is to fit must be measured in them first.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

class AlertFont {
public:
    /// Null where there is no X display, or it lacks the fonts, as the box itself would find.
    static std::unique_ptr<AlertFont> open();
    ~AlertFont();
    AlertFont(const AlertFont&) = delete;
    AlertFont& operator=(const AlertFont&) = delete;

    /// In pixels, as the box will draw it.
    int width(std::string_view line) const;

private:
    struct Inside;
    explicit AlertFont(std::unique_ptr<Inside> inside);
    std::unique_ptr<Inside> inside_;
};

}  // namespace platform
