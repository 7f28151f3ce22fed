#pragma once

#include <memory>
#include <string_view>

#include "engine/files.hpp"
#include "platform/video/mosaic.hpp"

namespace platform {

/// The interface font: Jua for Latin and Korean and RocknRoll One for Japanese, each standing in for what the
/// other lacks. Widths are proportional to the size, so a layout is the same on every screen.
class Typeface {
public:
    static constexpr double line_spacing = 1.2;

    /// Throws, naming the file, when a font is missing or broken.
    explicit Typeface(const engine::Files& files);
    ~Typeface();

    double width(std::string_view line, double size);
    /// The line in white, with `size` in pixels.
    Mosaic render(std::string_view line, double size);

private:
    class Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace platform
