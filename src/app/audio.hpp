// Playing sound as the player's settings allow.
#pragma once

#include "app/app.hpp"

namespace zephra {

inline constexpr int music_channel = 1;
inline constexpr int rocket_channel = 2;

// Silent while the effects are switched off.
void play_sound(App& app, const Effect& effect);

// Loops the track on the music channel at the music's volume, and records it as `mySource`.
void play_music(App& app, const engine::Sound& track);

// From 0 to 1; 0 while the music is switched off.
double music_volume(const App& app);

// Of every channel but the music's, from 0 to 1.
void set_effects_volume(App& app, double volume);

// The value is held between 0.01 and 8.
void pitch(App& app, engine::Source source, double value);

}  // namespace zephra
