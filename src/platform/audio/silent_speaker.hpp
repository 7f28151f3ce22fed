#pragma once

#include <bitset>

#include "engine/audio/speaker.hpp"
#include "engine/files.hpp"

namespace platform {

/// Stands in for a sound card: a loop goes on until it is stopped, and any other sound is over at once.
class SilentSpeaker : public engine::Speaker {
public:
    explicit SilentSpeaker(const engine::Files& files) : files_(files) {}

    void load(const std::string& path) override { files_.require_resource(path); }
    void play(int voice, const std::string&, bool loop) override { looping_[voice] = loop; }
    void stop(int voice) override { looping_[voice] = false; }
    void set_paused(int, bool) override {}
    void set_gain(int, double) override {}
    void set_pitch(int, double) override {}
    bool is_busy(int voice) const override { return looping_[voice]; }
    void update() override {}

private:
    const engine::Files& files_;
    std::bitset<voice_count> looping_;
};

}  // namespace platform
