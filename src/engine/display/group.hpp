#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/image.hpp"
#include "engine/display/node.hpp"
#include "engine/display/shape.hpp"
#include "engine/text/bitmap_text.hpp"
#include "engine/text/text.hpp"

namespace engine {

class Button;
class ScrollView;
class Slider;
class Sprite;
class SpriteFactory;
class Switch;
struct ButtonOptions;
struct ScrollViewOptions;
struct SliderOptions;
struct SpriteOptions;
struct SwitchOptions;

struct GroupOptions {
    double x = 0;
    double y = 0;
    double alpha = 1;
    double scale = 1;
    bool visible = true;
};

// Objects are made by their parent, in front of what it already holds. A null group makes null objects.
// Whatever names a file throws std::runtime_error when that is missing or broken, and adds nothing.
class Group : public Node {
public:
    using Node::Node;

    Group add_group(const GroupOptions& options = {}) const;
    Image add_image(const std::string& path, const ImageOptions& options = {}) const;
    Shape add_rect(const ShapeOptions& options) const;
    // Draws nothing but can be touched, until it is hidden. Anchored at its top left.
    Shape add_area(Rect area) const;
    Text add_text(std::string_view text, const TextOptions& options = {}) const;
    BitmapText add_bitmap_text(std::string_view charset, std::string_view text,
                               const BitmapTextOptions& options = {}) const;
    // Shows the first frame of `set`, or of the factory's first set when that is empty. Not yet playing.
    Sprite add_sprite(const SpriteFactory& factory, std::string_view set, const SpriteOptions& options) const;
    Sprite add_sprite(const SpriteFactory& factory, std::string_view set = {}) const;
    Button add_button(const std::string& path, const ButtonOptions& options) const;
    ScrollView add_scroll_view(const ScrollViewOptions& options) const;
    Switch add_switch(const SwitchOptions& options) const;
    Switch add_checkbox(const SwitchOptions& options) const;
    Slider add_slider(const SliderOptions& options) const;
    // A still of the whole screen as it is now, with its top left at the group's origin.
    Node add_screen_capture() const;

    // Moves `child` out of its old group to the front of this one. It keeps its x and y. Throws
    // std::logic_error when a group would come to hold itself.
    Group insert(Node child) const;
    std::vector<Node> children() const;  // back to front
    Group clear() const;                 // removes them all

    // Children are drawn and touched only inside `area`, given in the group's coordinates. The alpha of the
    // picture `mask`, stretched over the area, softens them further.
    Group set_clip(Rect area, const std::string& mask = {}) const;
};

}  // namespace engine
