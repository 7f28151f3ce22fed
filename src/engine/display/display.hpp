#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/graphics.hpp"
#include "engine/display/group.hpp"

namespace engine {

class Files;
struct Stage;

// A picture, text or sprite that can be seen on the screen, for tools and tests.
struct Thing {
    Node node;
    Rect box;          // on the screen, cut to what its ancestors' clips let through
    double alpha = 1;  // with its ancestors' multiplied in
    std::string image;
    std::string text;
    std::string sheet;
    std::string set;
};

// The display list: a tree of objects, drawn back to front.
class Display {
public:
    Display(Vec2 size, Graphics& graphics, const Files& files, Errors& errors);
    ~Display();

    // The root. Scenes lie at its back, so whatever is added here covers them.
    Group stage() const;

    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    Vec2 center() const { return bounds().center(); }
    Rect bounds() const;

    // A picture's own size.
    Vec2 picture_size(const std::string& path) const;
    // Starts decoding a picture and keeps it for good, so that showing it later never waits for the file.
    void prefetch(const std::string& path);
    // Until this is called, a picture that cannot be read throws, naming the file. From then on it is named
    // once, through Errors, and shown blank, at a size that a finger can still press.
    void forgive_unreadable_pictures();
    // Makes the font data/fonts/DESCRIPTOR.json available to bitmap texts.
    void register_charset(const std::string& charset, const std::string& descriptor);

    // `between` runs from 0, the positions of the frame before, to 1, those of the latest frame.
    const DrawList& draw_list(double between = 1);
    std::vector<Thing> things() const;  // back to front
    std::size_t node_count() const;

    // The Engine's frame calls these.
    void begin_frame();
    void dispatch(Touch touch);
    void dispatch_wheel(Vec2 position, double notches);
    void animate();

private:
    std::unique_ptr<Stage> stage_;
};

}  // namespace engine
