#pragma once

#include <string_view>

#include "engine/display/group.hpp"

namespace engine {

struct SpriteOptions {
    double x = 0;
    double y = 0;
    double alpha = 1;
    double scale = 1;
    bool visible = true;
    Blend blend = Blend::normal;
    double time_scale = 1;
    bool playing = false;
};

// Shows one set of its factory at a time. It is a group too: what it holds is drawn over the frame.
// Naming a set that the factory lacks throws std::runtime_error and changes nothing.
class Sprite : public Group {
public:
    using Group::Group;

    Sprite play(std::string_view set) const;     // from its first frame, even when it is already showing
    Sprite prepare(std::string_view set) const;  // its first frame, paused
    Sprite play() const;                         // goes on from where it paused; a set that ran out stays put
    Sprite pause() const;
    Sprite set_frame(int frame) const;  // from 1
    Sprite set_time_scale(double scale) const;

    std::string_view sequence() const;  // the set's name; good while the sprite lives
    bool has(std::string_view set) const;
    bool playing() const;
    int frame() const;
    double time_scale() const;
};

}  // namespace engine
