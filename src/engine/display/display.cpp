/*
 * Owns the stage with its tree of nodes, and turns that tree on request into quads to draw or a
 * list of what can be seen. Pictures, touches and wheel turns are passed on to parts of the stage,
 * while animate() runs the nodes that have asked for it.
 */
#include "engine/display/display.hpp"

#include "engine/display/painter.hpp"
#include "engine/display/stage.hpp"
#include "engine/text/charset.hpp"

namespace engine {

// The root is not added to a parent, so its stage is set by hand; groups reach the graphics and
// the screen through that pointer.
Display::Display(Vec2 size, Graphics& graphics, const Files& files, Errors& errors)
    : stage_(new Stage{{0, 0, size.x, size.y}, {graphics, errors}, files, errors}) {
    stage_->root = &stage_->nodes.acquire();
    stage_->root->stage = stage_.get();
}

// Stage is incomplete in the header, and unique_ptr needs the whole type to delete it.
Display::~Display() = default;

Group Display::stage() const {
    return Group{*stage_->root};
}

Rect Display::bounds() const {
    return stage_->screen;
}

Vec2 Display::picture_size(const std::string& path) const {
    return stage_->graphics.picture(path)->size;
}

void Display::forgive_unreadable_pictures() {
    stage_->graphics.forgive_unreadable();
}

void Display::prefetch(const std::string& path) {
    stage_->prefetched[path] = stage_->graphics.picture(path);
}

// Loading comes before the map is touched, so a font that fails to load leaves an earlier one of
// that name in place.
void Display::register_charset(const std::string& charset, const std::string& descriptor) {
    stage_->charsets[charset] =
        std::make_shared<Charset>(load_charset(descriptor, stage_->graphics, stage_->files));
}

const DrawList& Display::draw_list(double between) {
    stage_->draw_list.clear();
    Painter::paint(*stage_, between, stage_->draw_list);
    return stage_->draw_list;
}

std::vector<Thing> Display::things() const {
    std::vector<Thing> things;
    walk(*stage_->root, View{.clip = {bounds()}}, 1, [&](NodeData& node, const View& view) {
        if (!node.content) return;
        const Rect box = view.transform.bounds(node.content->box);
        const Rect seen = box.intersection(view.clip.box);
        // A box is cut only where a clip differs from the whole screen, so a picture hanging over
        // the screen's edge keeps its full box. Alpha 0.5 under a tint alpha of 51 gives 0.1.
        Thing thing{Node{node}, view.clip.box == bounds() ? box : seen, view.alpha * view.tint.a / 255};
        if (!seen.empty() && thing.alpha > 0 && node.content->describe(thing))
            things.push_back(std::move(thing));
    });
    return things;
}

std::size_t Display::node_count() const {
    return stage_->nodes.size();
}

void Display::begin_frame() {
    ++stage_->frame;
}

void Display::dispatch(Touch touch) {
    stage_->touches.dispatch(touch);
}

void Display::dispatch_wheel(Vec2 position, double notches) {
    stage_->touches.dispatch_wheel(position, notches);
}

void Display::animate() {
    std::vector<Node>& animated = stage_->animated;
    std::erase_if(animated, [](const Node& node) { return !node; });
    // By index: the end of a scroll calls the game, which may add more.
    for (std::size_t i = 0; i < animated.size(); ++i) {
        // The handle is looked up again here, because an earlier animation in this pass may have
        // removed the node.
        if (NodeData* node = animated[i].data()) stage_->errors.guard([&] { node->content->animate(*node); });
    }
}

}  // namespace engine
