#include "platform/audio/openal_speaker.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "platform/audio/clip.hpp"
#include "platform/owned.hpp"
#include "platform/worker.hpp"

namespace platform {
namespace {

// A file larger than this is a tune: ten megabytes a minute once decoded, so it is held only while it plays.
constexpr std::uintmax_t largest_kept_file = std::uintmax_t{256} * 1024;

void close_context(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

using Card = Owned<ALCdevice, alcCloseDevice>;
using Context = Owned<ALCcontext, close_context>;

class Buffer {
public:
    explicit Buffer(const Clip& clip) {
        alGenBuffers(1, &name_);
        alBufferData(name_, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof clip.samples[0]), clip.rate);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name_); }

    ALint name() const { return static_cast<ALint>(name_); }

private:
    ALuint name_ = 0;
};

/// With neither a buffer nor a decoding under way, the file is broken.
struct Recording {
    std::future<std::unique_ptr<Buffer>> decoding;
    std::unique_ptr<Buffer> buffer;
    bool kept = false;
};

struct Voice {
    ALuint source = 0;
    const Recording* recording = nullptr;
    bool waiting = false;  ///< for its recording to be decoded, or to be resumed before it has begun
    bool paused = false;
};

// Every source sits on the listener, so no distance model takes anything from it. The settings make that
// hold for a source that is moved by up to two units.
void place_listener() {
    constexpr std::array<ALfloat, 6> ahead_and_up{0, 1, 0, 0, 0, 1};
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alListener3f(AL_POSITION, 0, 0, 0);
    alListenerfv(AL_ORIENTATION, ahead_and_up.data());
}

ALuint make_source() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcef(source, AL_ROLLOFF_FACTOR, 1);
    alSourcef(source, AL_REFERENCE_DISTANCE, 2);
    alSourcef(source, AL_MAX_DISTANCE, 4);
    return source;
}

ALint state_of(const Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
}

class OpenAlSpeaker : public engine::Speaker {
public:
    OpenAlSpeaker(const engine::Files& files, Card card, Context context)
        : files_(files), card_(std::move(card)), context_(std::move(context)) {
        place_listener();
        for (Voice& voice : voices_) voice.source = make_source();
    }

    ~OpenAlSpeaker() override {
        for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    }

    void load(const std::string& path) override {
        files_.require_resource(path);
        if (std::filesystem::file_size(files_.resource(path)) <= largest_kept_file) fetch(path).kept = true;
    }

    void play(int number, const std::string& path, bool loop) override {
        stop(number);
        Voice& voice = voices_.at(number);
        voice.recording = &fetch(path);
        voice.waiting = true;
        alSourcei(voice.source, AL_LOOPING, loop);
        start_if_ready(voice);
    }

    void stop(int number) override {
        Voice& voice = voices_.at(number);
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, AL_NONE);
        voice = {voice.source};
    }

    void set_paused(int number, bool paused) override {
        Voice& voice = voices_.at(number);
        voice.paused = paused;
        if (paused) alSourcePause(voice.source);
        if (!paused && state_of(voice) == AL_PAUSED) alSourcePlay(voice.source);
    }

    void set_gain(int number, double gain) override {
        alSourcef(voices_.at(number).source, AL_GAIN, static_cast<ALfloat>(gain));
    }

    void set_pitch(int number, double pitch) override {
        alSourcef(voices_.at(number).source, AL_PITCH, static_cast<ALfloat>(pitch));
    }

    bool is_busy(int number) const override {
        const Voice& voice = voices_.at(number);
        const ALint state = state_of(voice);
        return voice.waiting || state == AL_PLAYING || state == AL_PAUSED;
    }

    void set_suspended(bool suspended) override {
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(card_.get());
    }

    void update() override {
        // Letting go of a tune's buffer takes milliseconds, so the worker does it, after any decoding of it.
        for (auto entry = recordings_.begin(); entry != recordings_.end();) {
            if (!is_spent(entry->second)) {
                ++entry;
                continue;
            }
            decoder_.submit([spent = std::move(entry->second)] {});
            entry = recordings_.erase(entry);
        }
        for (auto& [path, recording] : recordings_) {
            if (is_ready(recording.decoding)) recording.buffer = recording.decoding.get();
        }
        for (Voice& voice : voices_) start_if_ready(voice);
    }

private:
    Recording& fetch(const std::string& path) {
        const auto [entry, is_new] = recordings_.try_emplace(path);
        if (is_new) {
            entry->second.decoding = decoder_.submit(
                [file = files_.resource(path)] { return std::make_unique<Buffer>(decode_clip(file)); });
        }
        return entry->second;
    }

    static void start_if_ready(Voice& voice) {
        if (!voice.waiting || voice.paused || voice.recording->decoding.valid()) return;
        voice.waiting = false;
        if (!voice.recording->buffer) return;
        alSourcei(voice.source, AL_BUFFER, voice.recording->buffer->name());
        alSourcePlay(voice.source);
    }

    bool is_spent(const Recording& recording) const {
        return !recording.kept && std::ranges::count(voices_, &recording, &Voice::recording) == 0;
    }

    const engine::Files& files_;
    Card card_;
    Context context_;
    std::map<std::string, Recording> recordings_;
    std::array<Voice, voice_count> voices_;
    Worker decoder_;  // last, so that it has stopped before the context goes
};

void say_nothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                 const char* /*format*/, ...) {}

// Where there is no sound card, the sound libraries tell every step of their search for one on standard
// error, ahead of the game's own word that it runs silent. The search is hushed, and what the cards say later
// is not; ALSOFT_LOGLEVEL, where it is set, still has the final word on the mixer's log.
class HushedSearch {
public:
    HushedSearch() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        snd_lib_error_set_handler(say_nothing);
    }
    HushedSearch(const HushedSearch&) = delete;
    ~HushedSearch() { snd_lib_error_set_handler(nullptr); }
};

}  // namespace

std::unique_ptr<engine::Speaker> open_speaker(const engine::Files& files) {
    const HushedSearch hushed;
    Card card{alcOpenDevice(nullptr)};
    if (!card) return nullptr;
    Context context{alcCreateContext(card.get(), nullptr)};
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    return std::make_unique<OpenAlSpeaker>(files, std::move(card), std::move(context));
}

}  // namespace platform
