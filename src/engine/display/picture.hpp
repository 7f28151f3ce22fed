/*
 * Holds a texture, its path and the way to draw it in the content's box; a subclass can draw
 * another texture in the same box through draw_texture().
 */
#pragma once

#include <string>

#include "engine/display/content.hpp"
#include "engine/display/graphics.hpp"

namespace engine {

// The content of an image or a button.
class Picture : public Content {
public:
    // See ImageOptions for `size` and `slice`.
    Picture(Graphics& graphics, const std::string& path, Vec2 size, double slice);

    const std::string& path() const { return path_; }
    void load(const std::string& path);

    void draw(Painter& painter) const override { draw_texture(painter, texture_, white); }
    bool describe(Thing& thing) const override;
    void resize(Vec2 size) override { box = Rect::centered(size); }

protected:
    const TexturePtr& texture() const { return texture_; }
    void draw_texture(Painter& painter, const TexturePtr& texture, Color color) const;

private:
    // Held by reference for later loads, so it must outlive the picture.
    Graphics& graphics_;
    std::string path_;
    TexturePtr texture_;
    // Zero or less draws the texture whole.
    double slice_;
};

}  // namespace engine
