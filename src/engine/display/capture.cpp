#include "engine/display/group.hpp"
#include "engine/display/painter.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

// The frame's quads, not its pixels: taking it never stalls the renderer, and it stays sharp when the window
// is resized.
struct Capture : Content {
    DrawList quads;
    std::vector<TexturePtr> textures;

    void draw(Painter& painter) const override {
        painter.fill(box, black);
        painter.replay(quads, textures);
    }
};

}  // namespace

Node Group::add_screen_capture() const {
    if (!data()) return {};
    auto capture = std::make_shared<Capture>();
    capture->box = data()->stage->screen;
    Painter::paint(*data()->stage, 1, capture->quads, &capture->textures);
    return Node{add_node(*data(), std::move(capture))};
}

}  // namespace engine
