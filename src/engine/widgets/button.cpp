/*
 * Shows a picture that reacts while it is held: it swaps to a second picture, or, without one,
 * shrinks and darkens. ButtonFace looks after the appearance alone; the game's callbacks are set
 * on the node.
 */
#include "engine/widgets/button.hpp"

#include "engine/display/picture.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

constexpr double held_zoom = 0.95;
constexpr Color held_shade{205, 205, 205};

class ButtonFace : public Picture {
public:
    ButtonFace(Graphics& graphics, const std::string& path, const ButtonOptions& options)
        : Picture(graphics, path, {options.width, options.height}, options.slice),
          pressed_(options.pressed.empty() ? nullptr : graphics.picture(options.pressed)) {}

    void set_held(bool held) override {
        held_ = held;
        // A pressed picture is shown at full size; the zoom to 0.95 goes with the darkened look.
        zoom = held && !pressed_ ? held_zoom : 1;
    }

    void draw(Painter& painter) const override {
        if (!held_) return Picture::draw(painter);
        draw_texture(painter, pressed_ ? pressed_ : texture(), pressed_ ? white : held_shade);
    }

private:
    TexturePtr pressed_;
    bool held_ = false;
};

}  // namespace

Button Group::add_button(const std::string& path, const ButtonOptions& options) const {
    if (!data()) return {};
    auto face = std::make_shared<ButtonFace>(data()->stage->graphics, path, options);
    const Button button{add_node(*data(), std::move(face), options)};
    button.block_touches().on_press(options.on_press).on_release(options.on_release);
    return button;
}

Button Button::set_picture(const std::string& path) const {
    // Changes the picture at rest; pressed_ stays as it was.
    return change_content<ButtonFace>(*this, [&](ButtonFace& face) { face.load(path); });
}

}  // namespace engine
