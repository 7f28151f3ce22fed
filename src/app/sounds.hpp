// The game's sound effects and music.
#pragma once

#include "engine/audio/audio.hpp"

namespace engine {
// The loaders below take the engine by reference only, so this declaration is enough and the
// header need not include the engine's own.
struct Engine;
}

namespace zephra {

// A sound travels with the flag that tells how it must be played, so the two cannot drift apart.
struct Effect {
    engine::Sound sound;
    bool general = false;  // too long for Android's player of short sounds
};

// Every effect has a named member, so a misspelt name stops the build instead of staying silent in
// play.
struct Sounds {
    Effect play;
    Effect gold;
    Effect silver;
    Effect jump;
    Effect bump;
    Effect ninjamon_into_profile;
    Effect villain;
    Effect fever_time;
    Effect coin_bonus;
    Effect coin_gem;
    Effect purchase;
    Effect item_roll;
    Effect item_clock;
    Effect item_clock_small;
    Effect cheer;
    Effect click;
    Effect click_2;
    Effect gameover;
    Effect win;
    Effect warning;
    Effect line;
    Effect speed_up;
    Effect change;
    Effect shield_crack;
    Effect throw_knife;
    Effect fall;
    Effect damage_suriken;
    Effect slot_btn_ok;
    Effect level_up;
    Effect wave;
    Effect wave_small;
    Effect time_rest_second;
    Effect beat_it;
    Effect item_breck;
    Effect dog;
    Effect hawk;
    Effect bear_skill;
    Effect fanfare;
    Effect ninv_eff;
    Effect zephra1;
    Effect zephra2;
    Effect zephra3;
    Effect zephra4;
};

// These are bare sounds without the `general` flag. The rocket's sound is kept here with the
// music, not among the effects.
struct Tracks {
    engine::Sound music_ready;
    engine::Sound music;
    engine::Sound music_2;
    engine::Sound music_3;
    engine::Sound music_4;
    engine::Sound music_5;
    engine::Sound music_bonus;
    engine::Sound snd_rocket;
};

Sounds load_sounds(engine::Engine& engine);
Tracks load_tracks(engine::Engine& engine);

}  // namespace zephra
