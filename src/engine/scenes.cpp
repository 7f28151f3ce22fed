/*
 * Keeps scenes by name and leads the game from one to the next. go_to leaves the current scene,
 * fades its view out, creates the next view if there is none and starts a timer that enters the
 * scene once it has faded in.
 */
#include "engine/scenes.hpp"

#include <stdexcept>

namespace engine {

Scenes::Scenes(Group stage, Timers& timers, Tweens& tweens, Errors& errors)
    : layer_(stage.add_group()), timers_(timers), tweens_(tweens), errors_(errors) {}

void Scenes::add(const std::string& name, Scene scene) {
    entries_[name].scene = std::move(scene);
}

void Scenes::go_to(const std::string& name, Transition transition, Millis time) {
    // Tested before anything changes, so the current scene stays.
    if (!entries_.contains(name)) throw std::out_of_range("there is no scene named " + name);
    Entry& next = entries_.at(name);

    Millis delay{};
    if (!current_.empty()) {
        Entry& last = entries_.at(current_);
        leave(last);
        tweens_.to(last.view, {.alpha = 0, .time = time, .then = [view = last.view] { view.hide(); }});
        // With 500 ms, a fade enters after 1000 and a cross-fade after 500.
        if (transition == Transition::fade) delay = time;
    }

    current_ = name;
    if (!next.view) {
        next.view = layer_.add_group();
        build(next.scene.create, next.view);
    }
    // A scene that was still fading out would otherwise be hidden by that tween's end.
    tweens_.cancel(next.view);
    next.view.to_front().show().set_alpha(time > Millis::zero() ? 0 : 1);
    tweens_.to(next.view, {.alpha = 1, .delay = delay, .time = time});
    // The reference holds because map entries keep their address and are not erased.
    arrival_ = timers_.after(delay + time, [this, &next] {
        next.entered = true;
        build(next.scene.enter, next.view);
    });
}

void Scenes::destroy(const std::string& name) {
    Entry& entry = entries_.at(name);
    if (name == current_) {
        leave(entry);
        current_.clear();
    }
    if (entry.view) notify(entry.scene.destroy, entry.view);
    entry.view.remove();
}

void Scenes::leave(Entry& entry) {
    arrival_.cancel();
    // A scene left before it was entered gets no exit.
    if (std::exchange(entry.entered, false)) notify(entry.scene.exit, entry.view);
}

void Scenes::notify(const Scene::Handler& handler, Group view) {
    if (handler) errors_.guard([&] { handler(view); });
}

void Scenes::build(const Scene::Handler& handler, Group view) {
    if (handler) errors_.require([&] { handler(view); });
}

}  // namespace engine
