#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Channel n is voice n - 1; the voices above the channels take the short sounds in turn.
constexpr int short_voices = Speaker::voice_count - Audio::channel_count;

int voice_of(int channel) {
    return channel - 1;
}

}  // namespace

double Audio::Fade::level() const {
    return elapsed >= time ? to : std::lerp(from, to, elapsed / time);
}

Sound Audio::load(std::string_view path) {
    Sound sound{std::string{path}};
    speaker_.load(sound.path);
    return sound;
}

Source Audio::play(const Sound& sound, PlayOptions options) {
    const int number = options.channel != 0 ? options.channel : free_channel();
    if (number == 0 || sound.path.empty()) return {};

    stop(number);
    Channel& channel = at(number);
    channel.sound = sound;
    channel.pitch = 1;
    speaker_.set_pitch(voice_of(number), 1);
    apply_gain(number);
    speaker_.play(voice_of(number), sound.path, options.loop);
    return {number, ++channel.serial};
}

void Audio::play_short(const Sound& sound) {
    if (sound.path.empty()) return;
    speaker_.play(channel_count + next_short_, sound.path, false);
    next_short_ = (next_short_ + 1) % short_voices;
}

void Audio::stop(int channel) {
    at(channel).paused = false;
    at(channel).fade.reset();
    at(channel).fade_out.reset();
    speaker_.stop(voice_of(channel));
}

void Audio::stop_all() {
    for (int channel = 1; channel <= channel_count; ++channel) stop(channel);
}

void Audio::pause_all() {
    for (int channel = 1; channel <= channel_count; ++channel) {
        if (!speaker_.is_busy(voice_of(channel))) continue;
        at(channel).paused = true;
        speaker_.set_paused(voice_of(channel), true);
    }
}

void Audio::resume_all() {
    for (int channel = 1; channel <= channel_count; ++channel) {
        if (!at(channel).paused) continue;
        at(channel).paused = false;
        speaker_.set_paused(voice_of(channel), false);
    }
}

void Audio::set_volume(int channel, double volume) {
    at(channel).volume = std::clamp(volume, 0.0, 1.0);
    at(channel).fade.reset();
    apply_gain(channel);
}

void Audio::fade(int channel, double volume, Millis time) {
    at(channel).fade = Fade{at(channel).volume, std::clamp(volume, 0.0, 1.0), time};
}

void Audio::fade_out(int channel, Millis time) {
    auto& fading = at(channel).fade_out;
    fading = Fade{fading ? fading->level() : 1, 0, time};
}

void Audio::set_pitch(Source source, double pitch) {
    if (source.channel == 0 || at(source.channel).serial != source.serial) return;
    at(source.channel).pitch = pitch;
    speaker_.set_pitch(voice_of(source.channel), pitch);
}

std::string_view Audio::playing(int channel) const {
    const std::string& path = at(channel).sound.path;
    return speaker_.is_busy(voice_of(channel)) ? path : std::string_view{};
}

void Audio::advance(Millis elapsed) {
    for (int channel = 1; channel <= channel_count; ++channel) advance_fades(channel, elapsed);
    speaker_.update();
}

int Audio::free_channel() const {
    for (int channel = reserved_ + 1; channel <= channel_count; ++channel) {
        if (!speaker_.is_busy(voice_of(channel))) return channel;
    }
    return 0;
}

void Audio::apply_gain(int channel) {
    const auto& fading = at(channel).fade_out;
    speaker_.set_gain(voice_of(channel), at(channel).volume * (fading ? fading->level() : 1));
}

void Audio::advance_fades(int number, Millis elapsed) {
    Channel& channel = at(number);
    if (channel.paused || !(channel.fade || channel.fade_out)) return;

    if (channel.fade) {
        channel.fade->elapsed += elapsed;
        channel.volume = channel.fade->level();
        if (channel.fade->elapsed >= channel.fade->time) channel.fade.reset();
    }
    if (channel.fade_out) channel.fade_out->elapsed += elapsed;
    apply_gain(number);
    if (channel.fade_out && channel.fade_out->elapsed >= channel.fade_out->time) stop(number);
}

}  // namespace engine
