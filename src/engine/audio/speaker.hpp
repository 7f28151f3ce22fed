#pragma once

#include <string>

namespace engine {

/// What `Audio` asks of a sound card: numbered voices that each play one resource. No call may block.
class Speaker {
public:
    static constexpr int voice_count = 48;

    virtual ~Speaker() = default;

    /// Throws, naming the file, when the resource is missing.
    virtual void load(const std::string& path) = 0;

    /// Replaces what the voice was playing, and keeps its gain and pitch.
    virtual void play(int voice, const std::string& path, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void set_paused(int voice, bool paused) = 0;
    virtual void set_gain(int voice, double gain) = 0;
    virtual void set_pitch(int voice, double pitch) = 0;
    /// Playing, paused or about to start.
    virtual bool is_busy(int voice) const = 0;

    /// Holds everything while the application is in the background, whatever each voice is doing.
    virtual void set_suspended(bool) {}

    /// Once a frame. Throws, naming the file, for a sound that could not be decoded.
    virtual void update() = 0;
};

}  // namespace engine
