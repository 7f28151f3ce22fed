// The context of the dialog, the popups and the small effects that every screen shares.
#pragma once

#include <functional>

#include "app/app.hpp"
#include "app/boxed.hpp"

namespace zephra {

struct Dialog;
struct RelayPopup;
struct RevivalPopup;
struct Messages;

struct Ui : App {
    using App::App;

    Boxed<Dialog> dialog_box;
    Boxed<RelayPopup> relay_popup;
    Boxed<RevivalPopup> revival_popup;
    Boxed<Messages> messages;
};

// Builds all of the toolkit's objects, above every scene. The tips will show in `screen`, the scene's view;
// `force_pause` stops the run for the revival popup.
void create_toolkit(Ui& ui, engine::Group screen, std::function<void()> force_pause);

}  // namespace zephra
