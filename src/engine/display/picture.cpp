/*
 * Loads a picture, gives it a box centred on its origin and draws it whole or in nine slices. The
 * Image calls reach it through the node's content.
 */
#include "engine/display/picture.hpp"

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"
#include "engine/display/stage.hpp"

namespace engine {

// A side of zero or less is filled in from the texture's proportions: {100, 0} with a texture of
// 200 by 50 gives 100 by 25.
static Vec2 completed(Vec2 wanted, Vec2 own) {
    if (wanted.x > 0 && wanted.y > 0) return wanted;
    if (wanted.x > 0) return own * (wanted.x / own.x);
    if (wanted.y > 0) return own * (wanted.y / own.y);
    return own;
}

Picture::Picture(Graphics& graphics, const std::string& path, Vec2 size, double slice)
    : graphics_(graphics), slice_(slice) {
    load(path);
    box = Rect::centered(completed(size, texture_->size));
}

void Picture::load(const std::string& path) {
    // If this throws, the old texture and path stay together. The box is not touched, so a new
    // picture is fitted into the old one's size.
    texture_ = graphics_.picture(path);
    path_ = path;
}

bool Picture::describe(Thing& thing) const {
    thing.image = path_;
    return true;
}

void Picture::draw_texture(Painter& painter, const TexturePtr& texture, Color color) const {
    if (slice_ <= 0) return painter.draw(texture, box, color);
    // A slice of 16 on a texture 64 wide is a source border of 0.25.
    painter.draw_sliced(texture, box, slice_, {slice_ / texture->size.x, slice_ / texture->size.y}, color);
}

Image Group::add_image(const std::string& path, const ImageOptions& options) const {
    if (!data()) return {};
    // Made before the node, so that a load that throws adds nothing to the tree.
    auto picture = std::make_shared<Picture>(data()->stage->graphics, path,
                                             Vec2{options.width, options.height}, options.slice);
    return Image{add_node(*data(), std::move(picture), options)};
}

std::string Image::path() const {
    const auto* picture = content_of<Picture>(*this);
    return picture ? picture->path() : std::string{};
}

Image Image::set_picture(const std::string& path) const {
    return change_content<Picture>(*this, [&](Picture& picture) { picture.load(path); });
}

}  // namespace engine
