/*
 * Gathers what the nodes of one display reach through their stage pointer, such as the pool they
 * live in, the frame number, the graphics and the touch router.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/lenient_graphics.hpp"
#include "engine/display/node_data.hpp"
#include "engine/display/touch_router.hpp"

namespace engine {

class Files;
struct Charset;

// What the nodes of one Display share. Private to the engine.
struct Stage {
    Rect screen;
    LenientGraphics graphics;
    const Files& files;
    Errors& errors;

    // Nodes compare moved_frame and shown_frame with this. Both start at -1, so a fresh node does
    // not count as moved in frame 0.
    std::int64_t frame = 0;
    Pool<NodeData> nodes;
    NodeData* root = nullptr;
    std::vector<Node> animated;
    TouchRouter touches{*this};

    std::map<std::string, std::shared_ptr<const Charset>, std::less<>> charsets;
    std::map<std::string, TexturePtr> prefetched;
    TexturePtr disc;
    DrawList draw_list;
};

}  // namespace engine
