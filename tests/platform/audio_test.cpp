/*
 * Plays sounds through engine::Audio on two kinds of speaker. The card's own is fed with files
 * that the tests record themselves, and is waited for in real time. The other is silent and keeps
 * the gain last set for each voice, so fades can be read off as numbers while time moves only
 * through advance(). Channels count from 1 and voices from 0, so channel 1 is heard at gains[0].
 */
#include "engine/audio/audio.hpp"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <thread>

#include "harness/temp_directory.hpp"
#include "platform/audio/clip.hpp"
#include "platform/audio/openal_speaker.hpp"
#include "platform/audio/silent_speaker.hpp"
#include "platform/owned.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int rate = 44100;

// Matches a callable that throws a runtime_error with this file's name in its message.
auto fails_naming(const char* file) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file));
}

struct Sounds : testing::Test {
    // Declared before the files, which are built from its path.
    harness::TempDirectory root;
    engine::Files files{root.path(), root.path()};

    void record(const char* name, int format, int length) {
        SF_INFO info{.samplerate = rate, .channels = 1, .format = format};
        // Closed on leaving record(), so the file is complete before anyone reads it.
        const Owned<SNDFILE, sf_close> file{sf_open(files.resource(name).c_str(), SFM_WRITE, &info)};
        for (int i = 0; i < length; ++i) {
            // A square wave at full volume: samples 0 to 49 are 1, samples 50 to 99 are -1, and so
            // on.
            const float square = i / 50 % 2 ? -1 : 1;
            sf_write_float(file.get(), &square, 1);
        }
    }
};

TEST_F(Sounds, ALoudMp3DecodesToItsOwnLengthWithoutWrappingRound) {
    record("loop.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 20000);
    const Clip clip = decode_clip(files.resource("loop.mp3"));
    ASSERT_EQ(clip.samples.size(), 20000u);
    // Looks at samples 5 to 44 of each period of 100, inside the high half and clear of its edges,
    // where the codec blurs the step. A peak that went over the top and wrapped round would be
    // negative there.
    for (int i = 0; i < 20000; i += 100) {
        EXPECT_GT(*std::min_element(&clip.samples[i + 5], &clip.samples[i + 45]), 0) << i;
    }
}

TEST_F(Sounds, TheCardPlaysLoopsPausesAndNamesABrokenFile) {
    // Set before the speaker is opened, so that OpenAL plays to its null device and no card is
    // needed.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto speaker = open_speaker(files);
    ASSERT_TRUE(speaker);
    engine::Audio audio{*speaker};
    // Waits until the channel falls silent, with advance() called for no time at all, so the end
    // comes from the speaker and not from the clock. It would never return for a loop.
    const auto hear_out = [&](engine::Source source) {
        for (; !audio.playing(source.channel).empty(); std::this_thread::yield()) audio.advance(0ms);
    };

    record("blip.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate / 100);
    record("longer.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate / 10);
    // The order matters: the first blip is caught by the pause and the loop starts after it.
    // Waiting out the longer sound, 100 ms against 10, gives both time to end if the pause or the
    // loop did not hold.
    const auto held = audio.play(audio.load("blip.wav"));
    audio.pause_all();
    const auto loop = audio.play(audio.load("blip.wav"), {.loop = true});
    hear_out(audio.play(audio.load("longer.wav")));
    EXPECT_EQ(audio.playing(held.channel), "blip.wav");
    EXPECT_EQ(audio.playing(loop.channel), "blip.wav");
    audio.resume_all();
    hear_out(held);

    files.write_document("noise.mp3", "not a sound");
    EXPECT_THAT([&] { audio.load("absent.mp3"); }, fails_naming("absent.mp3"));
    // A file that exists but cannot be decoded passes load() and play(), and fails while it is
    // being waited for. The second wait shows that the error comes once and that the channel is
    // then free.
    const auto broken = audio.play(audio.load("noise.mp3"));
    EXPECT_THAT([&] { hear_out(broken); }, fails_naming("noise.mp3"));
    EXPECT_NO_THROW(hear_out(broken));
}

// Where there is no card the game says so itself, in a line of its own: the search for one says nothing.
TEST_F(Sounds, TheSearchForACardSaysNothing) {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    // A log level from the environment would make the library write to stderr.
    unsetenv("ALSOFT_LOGLEVEL");
    testing::internal::CaptureStderr();
    const auto speaker = open_speaker(files);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << (speaker ? "with a card" : "with no card");
}

// A voice outside the array makes at() throw instead of going unnoticed.
struct Meter : SilentSpeaker {
    using SilentSpeaker::SilentSpeaker;
    void set_gain(int voice, double gain) override { gains.at(voice) = gain; }

    std::array<double, voice_count> gains{};
};

struct MixingDesk : Sounds {
    // Declared before the audio, which is built on it.
    Meter meter{files};
    engine::Audio audio{meter};
    engine::Sound tune{"tune"};
};

TEST_F(MixingDesk, FreeChannelsSkipTheReservedAndRunOut) {
    audio.reserve_channels(2);
    // With 1 and 2 reserved, thirty loops fill channels 3 to 32. The next sound gets channel 0,
    // which means none, until stopping 7 makes room.
    for (int channel = 3; channel <= 32; ++channel)
        EXPECT_EQ(audio.play(tune, {.loop = true}).channel, channel);
    EXPECT_EQ(audio.play(tune).channel, 0);
    audio.stop(7);
    EXPECT_EQ(audio.play(tune).channel, 7);
}

TEST_F(MixingDesk, AFadeOutWaitsOutAPauseThenStopsAndKeepsTheVolume) {
    audio.set_volume(1, 0.8);
    audio.play(tune, {.channel = 1, .loop = true});
    audio.fade_out(1, 400ms);
    audio.advance(100ms);
    audio.pause_all();
    audio.advance(10s);
    audio.resume_all();
    // A quarter of the fade has passed, so 0.8 has come down to 0.6; the ten paused seconds do not
    // count. The remaining 300 ms end it, and the next tune starts at 0.8 again.
    EXPECT_DOUBLE_EQ(meter.gains[0], 0.6);
    audio.advance(300ms);
    EXPECT_EQ(audio.playing(1), "");
    audio.play(tune, {.channel = 1, .loop = true});
    EXPECT_DOUBLE_EQ(meter.gains[0], 0.8);
}

TEST_F(MixingDesk, ANewTuneInheritsNeitherFadeNorPitch) {
    const auto old = audio.play(tune, {.channel = 1, .loop = true});
    audio.set_pitch(old, 0.8);
    EXPECT_EQ(audio.pitch(1), 0.8);
    audio.fade_out(1, 400ms);
    audio.play({"next"}, {.channel = 1, .loop = true});
    // The old handle no longer has a say, though its channel is in use again. Had the old fade out
    // lived on, the new tune would be stopped within the second that follows.
    audio.set_pitch(old, 0.5);
    audio.fade(1, 0.25, 500ms);
    audio.advance(1s);
    EXPECT_EQ(audio.playing(1), "next");
    EXPECT_EQ(audio.pitch(1), 1);
    EXPECT_EQ(meter.gains[0], 0.25);
}

}  // namespace
}  // namespace platform
