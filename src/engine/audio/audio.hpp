#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/speaker.hpp"
#include "engine/time.hpp"

namespace engine {

/// A loaded sound or tune. A default one is silence: playing it does nothing.
struct Sound {
    std::string path;

    bool operator==(const Sound&) const = default;
};

/// One playing of a sound. It goes stale, and is then ignored, once its channel plays something else.
struct Source {
    int channel = 0;  ///< 0 when nothing was played
    unsigned serial = 0;
};

struct PlayOptions {
    int channel = 0;  ///< 0 takes a free, unreserved one; a named channel drops what it was playing
    bool loop = false;
};

/// The mixing desk: channels 1 to 32, each with a volume from 0 to 1 that outlasts what it plays, and a
/// player for short sounds that no channel operation touches. Fades run on the game's clock.
class Audio {
public:
    static constexpr int channel_count = 32;

    explicit Audio(Speaker& speaker) : speaker_(speaker) {}

    /// Returns at once; throws, naming the file, when the resource is missing.
    Sound load(std::string_view path);

    /// Keeps channels 1 to `count` for plays that name them.
    void reserve_channels(int count) { reserved_ = count; }

    /// Starts at pitch 1. With every unreserved channel busy, the sound is dropped.
    Source play(const Sound& sound, PlayOptions options = {});
    /// Plays at full volume outside the channels.
    void play_short(const Sound& sound);

    /// Also cancels the channel's fade.
    void stop(int channel);
    void stop_all();
    /// Holds what is playing now, and its fades. Sounds started afterwards play as usual.
    void pause_all();
    void resume_all();

    /// Takes effect at once, and cancels a fade to another volume. A fade-out carries on.
    void set_volume(int channel, double volume);
    /// Slides the channel's volume to `volume`, where it stays.
    void fade(int channel, double volume, Millis time);
    /// Slides to silence and then stops the channel. Its volume stays as it was set.
    void fade_out(int channel, Millis time);
    void set_pitch(Source source, double pitch);

    double volume(int channel) const { return at(channel).volume; }
    double pitch(int channel) const { return at(channel).pitch; }
    bool is_paused(int channel) const { return at(channel).paused; }
    /// The path of what the channel plays or holds paused; empty when it is free.
    std::string_view playing(int channel) const;

    /// Once a frame. Throws, naming the file, when a sound has turned out to be broken.
    void advance(Millis elapsed);

private:
    struct Fade {
        double from, to;
        Millis time, elapsed{};

        double level() const;
    };
    struct Channel {
        Sound sound;
        unsigned serial = 0;
        double volume = 1, pitch = 1;
        bool paused = false;
        std::optional<Fade> fade;      ///< moves `volume`
        std::optional<Fade> fade_out;  ///< scales it
    };

    Channel& at(int channel) { return channels_.at(channel - 1); }
    const Channel& at(int channel) const { return channels_.at(channel - 1); }
    int free_channel() const;
    void apply_gain(int channel);
    void advance_fades(int channel, Millis elapsed);

    Speaker& speaker_;
    std::array<Channel, channel_count> channels_;
    int reserved_ = 0;
    int next_short_ = 0;
};

}  // namespace engine
