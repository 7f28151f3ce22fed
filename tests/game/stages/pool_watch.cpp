#include "pool_watch.hpp"

namespace zephra {

namespace {

bool is_on_screen(const Game& game, const RunObject& object) {
    if (!object.node.showing()) return false;
    const engine::Rect box = object.node.screen_bounds();
    return box.right() > 0 && box.left() < game.W && box.bottom() > 0 && box.top() < H;
}

}  // namespace

void PoolWatch::look(Game& game) {
    for (const ObjectType type : poolList()) {
        const ObjectPool& pool = game.arr.pools[type];
        Ring& ring = rings_[type];
        const std::size_t size = pool.slots.size();
        // What the ring handed out in the frame that has just run, were it not seen before.
        if (ring.on_screen.size() == size) {
            for (std::size_t slot = ring.idx; slot != pool.idx;) {
                slot = (slot + 1) % size;
                if (ring.on_screen[slot]) {
                    faults_.push_back(join(text_of(type), " slot ", slot, " taken on the screen in ",
                                           game.state.current_stage, " with ", game.map_column,
                                           " columns spawned"));
                }
            }
        }
        ring.idx = pool.idx;
        ring.on_screen.resize(size);
        for (std::size_t slot = 0; slot < size; ++slot)
            ring.on_screen[slot] = is_on_screen(game, pool.slots[slot]);
    }
}

}  // namespace zephra
