// Stopping the run objects that have left the screen, so that they cost nothing until their pool needs them.
#include "game/rules/contact_rules.hpp"

namespace zephra {

namespace {

// The further a picture reaches back from its body, the further the body must go to take it out of sight.
Recycler last_stop(const RunObject& object) {
    const bool is_statue = object.name2 == ObjectType::buddha || object.name2 == ObjectType::buddha_n;
    if (object.name == BodyKind::line || is_statue) return Recycler::far;
    return object.name == BodyKind::platform ? Recycler::middle : Recycler::close;
}

}  // namespace

void recycle(Game& game, RunObject& object, Recycler sensor) {
    if (sensor < last_stop(object)) return;
    forget_cell(game, object);
    object.body().set_active(false).set_velocity(0, 0);
    object.sprite.pause();
    object.move = object.is_single = object.is_active = object.magnet = false;
}

void forget_cell(Game& game, const RunObject& object) {
    CoinClusters* clusters = game.arr.clusters_of(object.name2);
    if (clusters && object.position) clusters->point.erase(*object.position);
}

}  // namespace zephra
