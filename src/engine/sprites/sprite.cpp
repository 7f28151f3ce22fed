/*
 * Plays the sets of a sheet as the content of a node. Animation holds the set being shown and how
 * far it has run; animate() moves it on, and draw() works out the picture from the progress. The
 * Sprite methods reach it through change() or content_of, so on a sprite that is gone they do
 * nothing or give an empty value.
 */
#include "engine/sprites/sprite.hpp"

#include <cmath>

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"
#include "engine/display/stage.hpp"
#include "engine/sprites/sprite_factory.hpp"

namespace engine {
namespace {

struct Animation : Content {
    SpriteFactory factory;
    SpriteFactory::Found showing;
    // Frames gone by, times the engine's frame rate: whole rates add up without rounding.
    double progress = 0;
    double time_scale = 1;
    bool playing = false;
    std::int64_t started_frame = -1;

    const SetInfo& set() const { return *showing.set; }
    // At an engine rate of 60, a set of rate 15 gains 15 a frame and changes its picture every
    // fourth. The remainder is for sets with a loop count, whose progress runs on through all
    // their laps.
    int index() const { return static_cast<int>(progress / frames_per_second) % set().frameCount; }
    // Also goes back to the first lap.
    void go_to(int index) { progress = std::clamp(index, 0, set().frameCount - 1) * frames_per_second; }

    void show(std::string_view name) {
        showing = factory.find(name);
        progress = 0;
        playing = false;
        // The box is shifted so that the reference point falls on the origin: 100 wide with an
        // xReference of 10, it reaches from -60 to 40.
        box = Rect::centered(set().spriteSourceSize);
        box.x -= set().xReference;
        box.y -= set().yReference;
    }

    void animate(NodeData& node) override {
        // A set begun earlier in this frame has not been seen yet, and must not lose its first picture.
        if (!playing || started_frame == node.stage->frame) return;
        progress += set().frameRate * time_scale;
        const double lap = set().frameCount * frames_per_second;
        if (set().loopCount == 0) {
            // The remainder is kept, so a lap that ends between two frames loses no time, and
            // progress stays small however long the set runs.
            if (progress >= lap) progress = std::fmod(progress, lap);
        } else if (progress >= lap * set().loopCount) {
            // The full progress would wrap round to the first picture; a finished set rests on its
            // last.
            go_to(set().frameCount - 1);
            playing = false;
        }
    }

    void draw(Painter& painter) const override {
        const Sheet& sheet = *showing.sheet;
        const SheetFrame& frame = set().frames[index()];
        const Rect& pixels = frame.textureRect;
        // From the trimmed picture's corner in pixels to its distance from the box's centre in
        // units. For a frame of 100 by 100, a corner at (20, 10) and a density of 2, that is (-15,
        // -20).
        const Vec2 corner =
            box.center() + (frame.spriteColorRect - frame.spriteSourceSize / 2) / sheet.density;
        const Vec2 size = pixels.size() / sheet.density;
        // Back to pixels, so that the texture rectangle becomes fractions of the picture.
        const Vec2 atlas = sheet.picture->size * sheet.density;
        painter.draw(
            sheet.picture, {corner.x, corner.y, size.x, size.y}, white,
            {pixels.x / atlas.x, pixels.y / atlas.y, pixels.width / atlas.x, pixels.height / atlas.y});
    }

    bool describe(Thing& thing) const override {
        thing.sheet = showing.sheet->name;
        thing.set = set().name;
        return true;
    }
};

// Unlike change_content, this leaves the reference point alone: sets differ in size, and the sprite must not
// hop when it goes from one to another.
template <typename Change>
Sprite change(const Sprite& sprite, Change apply) {
    if (auto* animation = content_of<Animation>(sprite)) apply(*animation);
    return sprite;
}

}  // namespace

Sprite Group::add_sprite(const SpriteFactory& factory, std::string_view set,
                         const SpriteOptions& options) const {
    if (!data()) return {};
    auto animation = std::make_shared<Animation>();
    animation->factory = factory;
    // Comes before the node is made, since set() has nothing to point to until a set is shown.
    animation->show(set);
    const Sprite sprite{add_node(*data(), std::move(animation), options)};
    data()->stage->animated.push_back(sprite);
    sprite.set_time_scale(options.time_scale);
    return options.playing ? sprite.play(set) : sprite;
}

Sprite Group::add_sprite(const SpriteFactory& factory, std::string_view set) const {
    return add_sprite(factory, set, {});
}

Sprite Sprite::play(std::string_view set) const {
    // prepare() goes first, because it rewinds and also stops the animation.
    return change(prepare(set), [&](Animation& animation) {
        animation.playing = true;
        animation.started_frame = data()->stage->frame;
    });
}

Sprite Sprite::prepare(std::string_view set) const {
    return change(*this, [&](Animation& animation) { animation.show(set); });
}

Sprite Sprite::play() const {
    // Goes on from where it stood. A finished set that loops once shows its last picture a little
    // longer and stops again.
    return change(*this, [](Animation& animation) { animation.playing = true; });
}

Sprite Sprite::pause() const {
    return change(*this, [](Animation& animation) { animation.playing = false; });
}

Sprite Sprite::set_frame(int frame) const {
    // Frames count from 1 here and from 0 inside; numbers out of range end at the first or last
    // picture.
    return change(*this, [&](Animation& animation) { animation.go_to(frame - 1); });
}

Sprite Sprite::set_time_scale(double scale) const {
    // Never negative, or progress could fall below zero and index() with it.
    return change(*this, [&](Animation& animation) { animation.time_scale = std::max(scale, 0.0); });
}

std::string_view Sprite::sequence() const {
    const auto* animation = content_of<Animation>(*this);
    // A view of the sheet's own string, so it must not outlive the sheet.
    return animation ? animation->set().name : std::string_view{};
}

bool Sprite::has(std::string_view set) const {
    return *this && content_of<Animation>(*this)->factory.has(set);
}

bool Sprite::playing() const {
    return *this && content_of<Animation>(*this)->playing;
}

int Sprite::frame() const {
    return *this ? content_of<Animation>(*this)->index() + 1 : 0;
}

double Sprite::time_scale() const {
    return *this ? content_of<Animation>(*this)->time_scale : 0;
}

}  // namespace engine
