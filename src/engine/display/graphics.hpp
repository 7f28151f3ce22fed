#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {

// Something a quad can show. The backend derives from it, and need not have the pixels before it draws them.
struct Texture {
    virtual ~Texture() = default;

    Vec2 size;  // in content units: pixels divided by density
};

using TexturePtr = std::shared_ptr<const Texture>;

// All that the engine needs of a renderer. It outlives the Engine.
class Graphics {
public:
    virtual ~Graphics() = default;

    // The picture at a resource path, shared by all who ask for it. Asking is also the hint to start decoding
    // it in the background. Throws std::runtime_error, naming the file, when it is missing or broken.
    virtual TexturePtr picture(const std::string& path) = 0;
    // Every picture asked for so far has been decoded, or found broken. Until then, the first sight of one
    // that is still waiting would take a frame's time to decode it.
    virtual bool has_read_ahead() = 0;

    // One non-empty line of UTF-8 in white, at a font size in content units. The texture is text_width() wide
    // and line_height() high; it is rasterised at the screen's true scale when it is drawn.
    virtual TexturePtr text(std::string_view line, double size) = 0;
    virtual double text_width(std::string_view line, double size) = 0;
    virtual double line_height(double size) = 0;

    // A white, smooth-edged disc that touches its four sides. Round corners are cut
    // from it.
    virtual TexturePtr disc() = 0;

    // Shows nothing, at that size: what stands in for a picture that cannot be read.
    virtual TexturePtr blank(Vec2 size) = 0;
};

struct Clip {
    Rect box;                       // nothing is drawn outside it
    const Texture* mask = nullptr;  // stretched over the box; its alpha multiplies what is drawn

    bool operator==(const Clip&) const = default;
};

struct Quad {
    // Where the source's top left, top right, bottom right and bottom left go, in content units. They form a
    // parallelogram, of either winding.
    std::array<Vec2, 4> corners;
    const Texture* texture = nullptr;  // null: plain colour
    Rect source{0, 0, 1, 1};           // in fractions of the texture
    Color color = white;               // multiplies the texture
    Blend blend = Blend::normal;
    Clip clip;  // the whole content area unless a group clips
};

// Back to front, to be drawn over black. The textures are good until the display list next changes.
using DrawList = std::vector<Quad>;

}  // namespace engine
