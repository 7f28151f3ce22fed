/*
 * Shows short-lived effects with tweens that run on after the call has returned. The two impacts
 * differ only in the numbers they hand to one shared flash, and the bonus score is one use of the
 * general text pop. Flash pictures remove themselves, while the popped label and the map marker
 * are kept in the app's elements and used again or replaced.
 */
#include "ui/effects.hpp"

#include "ui/reward.hpp"

namespace zephra {

namespace {

struct Flash {
    engine::Vec2 position;
    double size;
    double growth;
    Millis time;
};

// The scale multiplies the size: 150 with a growth of 2 ends 300 wide.
void flash(App& app, engine::Group group, const Flash& look) {
    app.device.print("#ui.effectImpact()");
    const auto image = group.add_image("images/eff_impact.png", {.x = look.position.x,
                                                                 .y = look.position.y,
                                                                 .width = look.size,
                                                                 .height = look.size,
                                                                 .alpha = 0.8,
                                                                 .blend = engine::Blend::add});
    app.tweens.to(
        image, {.alpha = 0.5, .scale = look.growth, .time = look.time, .then = [image] { image.remove(); }});
}

}  // namespace

void pop_text(App& app, engine::BitmapText label, std::string_view text) {
    // An earlier pop's exit would cut this one short.
    app.tweens.cancel(label);
    // Both tweens start now and the second waits out its delay, so the label is gone after 700 ms.
    label.set_text(text).set_scale(0.6);
    app.tweens.to(label, {.alpha = 1, .time = 100ms});
    app.tweens.to(label, {.alpha = 0, .scale = 0.7, .delay = 600ms, .time = 100ms});
}

void showBonusScore(App& app, std::string_view text) {
    pop_text(app, app.elements.txt_bonus, text);
}

void effectImpact(App& app, engine::Group group) {
    flash(app, group, {{-34, -15}, 150, 2, 100ms});
}

void effectImpact2(App& app, engine::Group group) {
    flash(app, group, {{-14, 70}, 120, 1.5, 60ms});
}

void updateMarker(App& app, Character id, bool hidden) {
    app.elements.marker.remove();
    // A hidden marker is still created, only transparent.
    app.elements.marker = app.group.map.add_image(
        character_thumb(id),
        {.y = 1, .width = 20, .height = 20, .anchor = Anchor::top, .alpha = hidden ? 0.0 : 1.0});
}

}  // namespace zephra
