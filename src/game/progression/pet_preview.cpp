/*
 * Puts an animated pet into a group, with its scale and offset taken from a table of exceptions.
 * Pets marked as acting also get a repeating timer that breaks up their idle animation.
 */
#include "game/progression/pet_preview.hpp"

namespace zephra {

namespace {

struct PreviewLook {
    double scale = 1;
    bool acts = false;
    engine::Vec2 shift;  // for a figure that is drawn off its frame's centre
};

constexpr auto looks = [] {
    using enum Pet;
    auto table = ById<Pet, PreviewLook>::filled({});
    for (const Pet id : {butter_yellow, butter_horang, pig, pig_gold, pig_black, pig_hell, dog_bird}) {
        table[id].acts = true;
    }
    for (const Pet id : {dragon_blue, dragon_red, dragon_gold, poong}) table[id].scale = 1.2;
    table[dog_bird].scale = 0.8;
    table[hongdan].scale = 0.9;
    table[chungdan].scale = 0.7;
    table[tororo].shift = {-22, -24};
    return table;
}();

void act_now_and_then(App& app, engine::Sprite pet) {
    app.timers.every(3000ms, [&app, pet](engine::Tick tick) {
        // The timer is the app's and outlives the group, so it must find out for itself that the
        // sprite is gone, and it stops at the first tick after that. While the pet is there, it
        // acts from 3 s to 4 s, idles until 6 s, and so on.
        if (!pet) return tick.timer.cancel();
        pet.play("action");
        app.timers.after(1000ms, [pet] { pet.play("idle"); });
    });
}

}  // namespace

void add_pet_preview(App& app, engine::Group parent, Pet id, engine::Vec2 place) {
    const auto [x, y] = place + looks[id].shift;
    auto sheet = app.engine.sprites.factory({join("nm_", text_of(id))});
    const auto pet =
        parent.add_sprite(sheet, "idle", {.x = x, .y = y, .scale = looks[id].scale, .playing = true});
    sheet.dispose();  // the sprite keeps what it needs
    if (looks[id].acts) act_now_and_then(app, pet);
}

}  // namespace zephra
