#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/display/group.hpp"
#include "engine/motion/timers.hpp"
#include "engine/motion/tweens.hpp"

namespace engine {

// Each handler is optional and is given the scene's view. A scene that fails while it is created or entered
// is left half built, with no way on, so that failure ends the game (Errors::require).
struct Scene {
    using Handler = std::function<void(Group view)>;

    Handler create;   // before it is first shown
    Handler enter;    // when the transition to it has ended: on the next frame at the soonest
    Handler exit;     // when the transition away from it begins
    Handler destroy;  // before its view is removed
};

enum class Transition {
    fade,        // the old scene fades out, then the new one in, each in the given time
    cross_fade,  // both at once
};

class Scenes {
public:
    Scenes(Group stage, Timers& timers, Tweens& tweens, Errors& errors);

    void add(const std::string& name, Scene scene);
    // The scene that is left is hidden but kept. Throws std::out_of_range for an unknown name.
    void go_to(const std::string& name, Transition transition = Transition::fade, Millis time = {});
    // Exits the scene if it is the current one, and destroys it. Going to it again creates it anew.
    void destroy(const std::string& name);

    const std::string& current() const { return current_; }  // empty before the first

private:
    struct Entry {
        Scene scene;
        Group view;
        bool entered = false;
    };

    void leave(Entry& entry);
    void notify(const Scene::Handler& handler, Group view);
    void build(const Scene::Handler& handler, Group view);

    Group layer_;
    Timers& timers_;
    Tweens& tweens_;
    Errors& errors_;
    std::map<std::string, Entry> entries_;
    std::string current_;
    Timer arrival_;
};

}  // namespace engine
