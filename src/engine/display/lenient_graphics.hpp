#pragma once

#include <unordered_map>

#include "engine/core/errors.hpp"
#include "engine/display/graphics.hpp"

namespace engine {

// The backend's graphics, as the display asks for them. While the game starts, a picture that cannot be read
// throws, and the start fails. Once the game plays, it is named once, through Errors, and a blank picture
// stands in for it: whatever asked for it goes on, and so does the flow that it is part of.
class LenientGraphics : public Graphics {
public:
    // Large enough for a finger, so that a button without its picture can still be pressed.
    static constexpr Vec2 stand_in_size{80, 32};

    LenientGraphics(Graphics& backend, Errors& errors) : backend_(backend), errors_(errors) {}

    void forgive_unreadable() { forgiving_ = true; }

    TexturePtr picture(const std::string& path) override;
    bool has_read_ahead() override { return backend_.has_read_ahead(); }
    TexturePtr text(std::string_view line, double size) override { return backend_.text(line, size); }
    double text_width(std::string_view line, double size) override { return backend_.text_width(line, size); }
    double line_height(double size) override { return backend_.line_height(size); }
    TexturePtr disc() override { return backend_.disc(); }
    TexturePtr blank(Vec2 size) override { return backend_.blank(size); }

private:
    Graphics& backend_;
    Errors& errors_;
    bool forgiving_ = false;
    std::unordered_map<std::string, TexturePtr> stand_ins_;
};

}  // namespace engine
