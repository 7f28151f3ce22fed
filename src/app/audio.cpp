/*
 * Plays effects and music through the engine, reading the player's settings from dataTable at each
 * call.
 */
#include "app/audio.hpp"

#include <algorithm>

namespace zephra {

void play_sound(App& app, const Effect& effect) {
    if (!app.dataTable.sound) return;
    if (app.device.info().is_android() && !effect.general) {
        app.audio.play_short(effect.sound);
    } else {
        app.audio.play(effect.sound);
    }
}

void play_music(App& app, const engine::Sound& track) {
    app.mySource = app.audio.play(track, {.channel = music_channel, .loop = true});
    // With the music switched off the track still starts and loops, at volume 0.
    app.audio.set_volume(music_channel, music_volume(app));
}

double music_volume(const App& app) {
    // The setting is a percentage: 70 gives 0.7.
    return app.dataTable.music ? app.dataTable.music_vol / 100.0 : 0;
}

void set_effects_volume(App& app, double volume) {
    // Channels count from 1, so the bound is inclusive.
    for (int channel = music_channel + 1; channel <= engine::Audio::channel_count; ++channel) {
        app.audio.set_volume(channel, volume);
    }
}

void pitch(App& app, engine::Source source, double value) {
    app.audio.set_pitch(source, std::clamp(value, 0.01, 8.0));
}

}  // namespace zephra
