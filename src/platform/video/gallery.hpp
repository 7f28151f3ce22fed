#pragma once

#include <optional>
#include <unordered_map>

#include "engine/display/graphics.hpp"
#include "engine/files.hpp"
#include "platform/video/picture_sizes.hpp"
#include "platform/video/typeface.hpp"
#include "platform/worker.hpp"

namespace platform {

/// Every picture and line of text that the game has asked for. It needs no window: a `Renderer` comes for the
/// pixels when it draws.
class Gallery : public engine::Graphics {
public:
    enum class Decoding { ahead, when_drawn };

    Gallery(const engine::Files& files, Decoding decoding);

    engine::TexturePtr picture(const std::string& path) override;
    bool has_read_ahead() override { return decoder_.is_idle(); }
    engine::TexturePtr text(std::string_view line, double size) override;
    double text_width(std::string_view line, double size) override { return typeface().width(line, size); }
    double line_height(double size) override { return size * Typeface::line_spacing; }
    engine::TexturePtr disc() override { return disc_; }
    engine::TexturePtr blank(engine::Vec2 size) override;

private:
    Typeface& typeface();

    const engine::Files& files_;
    Decoding decoding_;
    std::unordered_map<std::string, engine::TexturePtr> pictures_;
    engine::TexturePtr disc_;
    std::optional<Typeface> typeface_;
    std::optional<PictureSizes> sizes_;  // when decoding ahead, as in a window
    Worker decoder_;
};

}  // namespace platform
