// Sounds headless: the same state as with a device, on the game clock, and the mix itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

namespace {

// Every sample has the same level, so a mix has one predictable value wherever it is read. The
// sample count is frames times channels: 0.25 s at 8000 Hz in mono gives 2000 samples.
std::shared_ptr<const AudioClip> Tone(float seconds, int16_t level = 16384, int channels = 1, int rate = 8000) {
    return AudioClip::Create("tone", std::vector<int16_t>(size_t(seconds * rate) * channels, level), channels, rate);
}

// Members are initialised in declaration order, and audio is built from t and messages, so it has
// to stay below both of them.
struct AudioFixture : ::testing::Test {
    TestEngine t;
    std::ostringstream messages;
    Audio& audio;
    explicit AudioFixture(int voices = Audio::kDefaultVoices)
        : audio(t.engine().AddService<Audio>(t.engine(), true, messages, voices)) {
        t.Load();
    }
    // The object is active, so the component wakes inside AddComponent while it still has no clip.
    // Tests therefore start each sound themselves with Play().
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, float volume = 1.0f) {
        AudioSource& s = t.scene().CreateObject("speaker").AddComponent<AudioSource>();
        s.playOnAwake = false;
        s.clip = std::move(clip);
        s.volume = volume;
        return s;
    }
};

// With a pool of two voices, a third sound already forces a choice between them.
struct TwoVoices : AudioFixture {
    TwoVoices() : AudioFixture(2) {}
};

}  // namespace

TEST(AudioClipTest, RejectsShapesItCannotPlay) {
    EXPECT_TRUE(AudioClip::Create("ok", std::vector<int16_t>(8), 2, 44100));
    // Nine samples make three whole frames of three channels, so it is the channel count that is
    // refused here, not the length.
    EXPECT_FALSE(AudioClip::Create("three channels", std::vector<int16_t>(9), 3, 44100));
    EXPECT_FALSE(AudioClip::Create("no rate", std::vector<int16_t>(8), 1, 0));
    // Seven samples cannot be split into stereo frames; one channel would be a sample short.
    EXPECT_FALSE(AudioClip::Create("half a frame", std::vector<int16_t>(7), 2, 44100));
    EXPECT_NEAR(AudioClip::Create("len", std::vector<int16_t>(22050), 1, 44100)->length(), 0.5f, 1e-6f);
}

TEST_F(AudioFixture, ASoundPlaysForItsLengthThenStops) {
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(messages.str().empty()) << "headless is not a failure";
    AudioSource& s = Source(Tone(1.0f));
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    // Nine steps of 0.1 s leave the one-second clip at 0.9 s, and the tenth step reaches its end.
    t.Step(9, 0.1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.9f, 1e-4f);
    t.Step(1, 0.1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, PitchLoopStopAndPauseFollowTheRules) {
    AudioSource& fast = Source(Tone(1.0f));
    fast.pitch = 2.0f;
    fast.Play();
    AudioSource& looped = Source(Tone(0.25f));
    looped.loop = true;
    looped.Play();
    AudioSource& stopped = Source(Tone(1.0f));
    stopped.Play();
    t.Step(3, 0.1);
    stopped.Stop();
    EXPECT_FALSE(stopped.isPlaying());
    // That makes 0.5 s in all. At pitch 2 the fast source has covered its full second, and the
    // 0.25 s loop has gone round exactly twice, which puts its time back at 0.
    t.Step(2, 0.1);
    EXPECT_FALSE(fast.isPlaying()) << "twice the pitch, half the time";
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.0f, 1e-4f);

    // The clock is unscaled: a paused game still hears its sounds run out.
    t.time().timeScale = 0.0f;
    looped.loop = false;
    // The loop stood at 0, so 0.3 s of unscaled time is enough to pass the 0.25 s end once looping
    // is off.
    t.Step(3, 0.1);
    EXPECT_FALSE(looped.isPlaying()) << "loop is read while it plays";
}

TEST_F(AudioFixture, SourcesStopWhenDisabledOrDestroyedAndPlayOnAwake) {
    GameObject& go = t.scene().CreateObject("music");
    // Switching the object off first holds back Awake, so the clip and loop flag are in place when
    // activation starts the sound.
    go.SetActive(false);
    AudioSource& s = go.AddComponent<AudioSource>();
    s.clip = Tone(5.0f);
    s.loop = true;
    go.SetActive(true);
    EXPECT_TRUE(s.isPlaying()) << "play on awake";
    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.SetEnabled(true);
    // A one-shot takes a voice of its own beside the source's clip. With the loop started again by
    // re-enabling, two sounds are playing.
    s.PlayOneShot(Tone(1.0f), 0.5f);
    EXPECT_EQ(audio.playingCount(), 2);
    t.scene().Destroy(go);
    // Destruction waits for the end of the frame. One step is far shorter than either clip, so the
    // count falls to 0 because the source is gone, not because the sounds ran out.
    t.Step();
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(TwoVoices, TheQuietestSoundMakesWayWhenAllVoicesAreBusy) {
    AudioSource& mid = Source(Tone(1.0f), 0.5f);
    AudioSource& soft = Source(Tone(1.0f), 0.2f);
    AudioSource& loud = Source(Tone(1.0f), 0.8f);
    AudioSource& whisper = Source(Tone(1.0f), 0.1f);
    mid.Play();
    soft.Play();
    // Both voices are taken by 0.5 and 0.2 when 0.8 arrives, so the 0.2 sound gives way. The later
    // 0.1 is below both remaining volumes and gets no voice.
    loud.Play();
    EXPECT_TRUE(mid.isPlaying());
    EXPECT_FALSE(soft.isPlaying()) << "dropped for the louder one";
    EXPECT_TRUE(loud.isPlaying());
    whisper.Play();
    EXPECT_FALSE(whisper.isPlaying()) << "quieter than everything playing: not started";
    EXPECT_EQ(audio.playingCount(), 2);
}

TEST_F(AudioFixture, MixScalesByVolumeAndMasterVolume) {
    AudioSource& s = Source(Tone(1.0f, 16384), 0.5f);  // a level of 0.5
    s.Play();
    audio.SetMasterVolume(0.5f);
    float out[8];
    // Four frames of two channels fill the eight floats, at the clip's own rate. Each value is
    // 16384/32768 x 0.5 source volume x 0.5 master volume = 0.125.
    audio.MixInto(out, 4, 2, 8000);
    for (float v : out) EXPECT_NEAR(v, 0.125f, 1e-4f) << "mono reaches both channels";

    audio.SetMasterVolume(3.0f);
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    // The first source is still playing and now gives 0.25 at full master volume. Adding
    // 32000/32768, about 0.98, takes the sum past 1.
    Source(Tone(1.0f, 32000), 1.0f).Play();
    audio.MixInto(out, 4, 2, 8000);
    for (float v : out) EXPECT_EQ(v, 1.0f) << "the sum is clipped, not wrapped";
    // A negative master volume acts as 0; used as it stands it would turn the signal upside down
    // instead of silencing it.
    audio.SetMasterVolume(-1.0f);
    audio.MixInto(out, 4, 2, 8000);
    for (float v : out) EXPECT_EQ(v, 0.0f);
}

// A windowed run on a machine whose sound cannot be opened keeps going silently, with the
// same state; with SDL's dummy device the mixing thread runs against the real callback path.
struct DeviceFixture : ::testing::Test {
    TestEngine t;
    std::ostringstream messages;
    Audio* audio = nullptr;
    // SDL takes the driver name from the environment when audio is opened, so the variable is set
    // just around the creation of the service. Unsetting it keeps the choice from reaching later
    // tests in the same process.
    void Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio = &t.engine().AddService<Audio>(t.engine(), false, messages);
        unsetenv("SDL_AUDIODRIVER");
        t.Load();
    }
};

TEST_F(DeviceFixture, NoDeviceFallsBackWithOneLineAndTheSameState) {
    Open("no-such-driver");
    EXPECT_FALSE(audio->hasDevice());
    const std::string m = messages.str();
    EXPECT_NE(m.find("Audio:"), std::string::npos);
    EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 1);
    AudioSource& s = t.scene().CreateObject("s").AddComponent<AudioSource>();
    s.clip = Tone(0.5f);
    s.Play();
    // Without a device the steps alone move the sound on: 0.4 s of the 0.5 s clip after four, and
    // the end at the fifth.
    t.Step(4, 0.1);
    EXPECT_TRUE(s.isPlaying());
    t.Step(1, 0.1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(DeviceFixture, DummyDeviceKeepsTheSameStateUnderItsLock) {
    Open("dummy");
    // A machine whose SDL lacks this driver skips the test, since the locked path cannot be
    // exercised there.
    if (!audio->hasDevice()) GTEST_SKIP() << "this SDL has no dummy sound driver: " << messages.str();
    AudioSource& s = t.scene().CreateObject("s").AddComponent<AudioSource>();
    s.clip = Tone(0.3f);
    // Looping keeps the 0.3 s clip playing through 0.5 s of steps, so the later stop comes from
    // Stop() and not from the clip's end.
    s.loop = true;
    s.Play();
    t.Step(5, 0.1);
    EXPECT_TRUE(s.isPlaying());
    audio->SetMasterVolume(0.25f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio->playingCount(), 0);
}
