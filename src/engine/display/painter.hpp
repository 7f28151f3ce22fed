#pragma once

#include <vector>

#include "engine/display/node_data.hpp"

namespace engine {

// What a node inherits from its ancestors, with its own share applied.
struct View {
    Transform transform;
    double alpha = 1;
    Color tint = white;
    Blend blend = Blend::normal;
    Clip clip;

    // The view of a child of the node that has this one. See Display::draw_list for `between`.
    View enter(const NodeData& node, double between) const;
};

// Calls visit(node, view) for every node that is drawn, back to front.
template <typename Visit>
void walk(NodeData& node, const View& outer, double between, Visit&& visit) {
    if (!node.drawn()) return;
    const View view = outer.enter(node, between);
    if (view.clip.box.empty()) return;
    visit(node, view);
    for (NodeData* child : node.children) walk(*child, view, between, visit);
}

// Turns what a Content draws in its own coordinates into quads on the screen, and drops those out of sight.
class Painter {
public:
    // Every texture that the quads use is added to `keep`, if there is one.
    static void paint(Stage& stage, double between, DrawList& quads, std::vector<TexturePtr>* keep = nullptr);

    void draw(const TexturePtr& texture, const Rect& box, Color color = white,
              const Rect& source = {0, 0, 1, 1});
    // Nine-slice. `border` is in units, `source_border` in fractions of the texture.
    void draw_sliced(const TexturePtr& texture, const Rect& box, double border, Vec2 source_border,
                     Color color);
    void fill(const Rect& box, Color color, double radius = 0);
    // Quads of an earlier painting, and the textures that they use.
    void replay(const DrawList& quads, const std::vector<TexturePtr>& textures);

private:
    Painter(Stage& stage, DrawList& quads, std::vector<TexturePtr>* keep)
        : stage_(stage), quads_(quads), keep_(keep) {}

    void emit(Quad quad);
    void retain(const TexturePtr& texture);

    Stage& stage_;
    DrawList& quads_;
    std::vector<TexturePtr>* keep_;
    const View* view_ = nullptr;
};

}  // namespace engine
