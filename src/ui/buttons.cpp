/*
 * Adds buttons whose pressed picture is derived from the path of the normal one; the keyed form
 * looks its path up first.
 */
#include "ui/buttons.hpp"

#include <utility>

namespace zephra {

engine::Button add_button(engine::Group parent, const std::string& path, engine::ButtonOptions options) {
    // Replaces any `pressed` the caller had set.
    options.pressed = replace_all(path, ".png", "_pressed.png");
    return parent.add_button(path, options);
}

engine::Button add_button(const App& app, engine::Group parent, std::string_view key,
                          engine::ButtonOptions options) {
    return add_button(parent, app._s(key), std::move(options));
}

}  // namespace zephra
