#include "pool_watch.hpp"

#include <set>

namespace zephra {

namespace {

// Run objects move with the world, towards greater x; a magnet pulls a coin back by far less than this in a
// frame. Being taken sets an object back at the spawning edge, and shows it there, where a parked one is
// hidden.
constexpr double largest_step_back = 30;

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
        if (ring.slots.size() == size) {
            // The cursor tells which slots the frame took, unless it went all the way round; the object's
            // map cell or its leap back tells it then.
            std::set<std::size_t> taken;
            for (std::size_t slot = ring.idx; slot != pool.idx;) taken.insert(slot = (slot + 1) % size);
            for (std::size_t slot = 0; slot < size; ++slot) {
                const RunObject& object = pool.slots[slot];
                const Slot& before = ring.slots[slot];
                const bool leapt_back =
                    object.node.visible() && object.node.x() < before.x - largest_step_back;
                if (object.position != before.position || leapt_back) taken.insert(slot);
            }
            for (const std::size_t slot : taken) {
                if (!ring.slots[slot].on_screen) continue;
                faults_.push_back(join(text_of(type), " slot ", slot, " taken on the screen in ",
                                       game.state.current_stage, " with ", game.map_column,
                                       " columns spawned"));
            }
        }
        ring.idx = pool.idx;
        ring.slots.resize(size);
        for (std::size_t slot = 0; slot < size; ++slot)
            ring.slots[slot] = {is_on_screen(game, pool.slots[slot]), pool.slots[slot].position,
                                pool.slots[slot].node.x()};
    }
}

}  // namespace zephra
