#pragma once
// The sound service: a small mixer on the SDL audio device. Headless (or when no device can
// be opened, after a one-line message) there is no device, and everything keeps the same
// state: a sound that plays is playing for its length on the game clock, then stops.
//
// Voices advance on the unscaled clock at the end of each frame, so slow motion and pause do
// not stretch sounds. Calls are for the game thread; the device thread only mixes.
#include <iosfwd>
#include <memory>

#include "platform/audio/Mixer.h"
#include "platform/core/Services.h"

namespace eng {

class AudioClip;
class AudioSource;
class Engine;

class Audio : public EngineService {
public:
    static constexpr int kDefaultVoices = 32;

    // Opens the default device unless headless; failure falls back to no device.
    Audio(Engine& engine, bool headless, std::ostream& messages, int maxVoices = kDefaultVoices);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool hasDevice() const { return device_ != 0; }
    // 0..1 (out-of-range values are held to it); scales everything.
    float masterVolume() const;
    void SetMasterVolume(float v);
    int maxVoices() const { return mixer_.maxVoices(); }
    int playingCount() const;

    // Sources use these; `owner` ties the voice's life to the source.
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop, AudioSource* owner);
    VoiceHandle PlayDetached(std::shared_ptr<const AudioClip> clip, float volume, float pitch, AudioSource* owner);
    void Stop(VoiceHandle v);
    void StopOwnedBy(const AudioSource* owner);
    bool IsPlaying(VoiceHandle v) const;
    float Time(VoiceHandle v) const;

    // What the device would hear next: mixes `frames` frames into `out` (zeroed first),
    // moving the device position on. Tests call it headless; with a device it is the
    // device's callback.
    void MixInto(float* out, int frames, int channels, int rate);

    void EndFrame(Scene&) override;

private:
    struct Lock;
    static void Callback(void* self, uint8_t* stream, int bytes);
    Engine& engine_;
    Mixer mixer_;
    uint32_t device_ = 0;
    bool startedAudio_ = false;  // we started SDL's audio part and stop it again
    int deviceChannels_ = 2;
    int deviceRate_ = 48000;
};

// Adds the Audio service (once); headless keeps it off the sound device.
Audio& InstallAudio(Engine& engine, bool headless);

}  // namespace eng
