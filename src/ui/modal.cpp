/*
 * Shows a popup above a shared dimming layer and takes both away again. There is one layer for all
 * popups, so hiding one popup ends the dimming for any other.
 */
#include "ui/modal.hpp"

#include <utility>

namespace zephra {

void showModal(App& app, engine::Group popup) {
    // The layer comes forward first and the popup after it, or the layer would cover the popup.
    app.elements.gray_bg_2.set_alpha(0.6).to_front();
    popup.show().to_front();
}

void hideModal(App& app, engine::Group popup) {
    popup.hide();
    undim(app);
}

void undim(App& app) {
    app.elements.gray_bg_2.set_alpha(0).to_back();
}

engine::Button makeCloseButton(App& app, engine::Group popup, engine::Vec2 position,
                               std::function<void()> on_close) {
    const auto close = [&app, popup, then = std::move(on_close)] {
        hideModal(app, popup);
        then();
    };
    return popup.add_button("images/btn/btn_close.png",
                            {.x = position.x, .y = position.y, .width = 35, .height = 35, .on_press = close});
}

}  // namespace zephra
