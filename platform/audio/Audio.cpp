/*
 * Puts a voice mixer behind the sound device and shares it between two threads. The game thread
 * starts and stops voices and moves their clock on in EndFrame; SDL's thread enters through
 * Callback, which adds the same voices into the device buffer. Changes take the device lock. The
 * plain readers do without it, because mixing writes nothing but a voice's device position, which
 * they don't read. With no device open the lock does nothing and voices still run out on the
 * clock.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace eng {

// Holds the device's lock for one call, so the mixing thread never sees a half-made change.
struct Audio::Lock {
    explicit Lock(uint32_t device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    uint32_t device_;
};

Audio::Audio(Engine& engine, bool headless, std::ostream& messages, int maxVoices)
    : engine_(engine), mixer_(maxVoices) {
    if (headless) return;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            messages << "Audio: no sound system (" << SDL_GetError() << "); playing silently.\n";
            return;
        }
        startedAudio_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Audio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Rate and channel count may differ from the request, since Mix takes both as arguments; the
    // format may not, as Callback treats the buffer as floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        messages << "Audio: no sound device (" << SDL_GetError() << "); playing silently.\n";
        if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedAudio_ = false;
        return;
    }
    deviceRate_ = have.freq;
    deviceChannels_ = have.channels;
    // SDL opens a device paused, so Callback first runs after the rate and channels it reads are
    // set.
    SDL_PauseAudioDevice(device_, 0);
}

Audio::~Audio() {
    // Closing ends the callbacks, which has to happen while mixer_ still exists.
    if (device_) SDL_CloseAudioDevice(device_);
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A later call returns the service already there, and its headless argument has no effect.
Audio& InstallAudio(Engine& engine, bool headless) {
    if (Audio* existing = engine.FindService<Audio>()) return *existing;
    return engine.AddService<Audio>(engine, headless, std::cerr);
}

void Audio::Callback(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<Audio*>(self);
    std::memset(stream, 0, static_cast<size_t>(bytes));
    // For a stereo device, 8192 bytes / 4 / 2 gives 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / audio->deviceChannels_;
    // SDL holds the device lock while it calls us.
    audio->mixer_.Mix(reinterpret_cast<float*>(stream), frames, audio->deviceChannels_, audio->deviceRate_);
}

void Audio::MixInto(float* out, int frames, int channels, int rate) {
    Lock lock(device_);
    std::fill(out, out + std::max(0, frames * channels), 0.0f);
    mixer_.Mix(out, frames, channels, rate);
}

float Audio::masterVolume() const { return mixer_.masterVolume; }

void Audio::SetMasterVolume(float v) {
    Lock lock(device_);
    mixer_.masterVolume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

int Audio::playingCount() const { return mixer_.playingCount(); }

VoiceHandle Audio::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                        AudioSource* owner) {
    Lock lock(device_);
    return mixer_.Play(std::move(clip), volume, pitch, loop, owner, true);
}

// The voice never loops and keeps the volume and pitch given here, but its owner still lets
// StopOwnedBy reach it.
VoiceHandle Audio::PlayDetached(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                                AudioSource* owner) {
    Lock lock(device_);
    return mixer_.Play(std::move(clip), volume, pitch, false, owner, false);
}

void Audio::Stop(VoiceHandle v) {
    Lock lock(device_);
    mixer_.Stop(v);
}

void Audio::StopOwnedBy(const AudioSource* owner) {
    Lock lock(device_);
    mixer_.StopOwnedBy(owner);
}

bool Audio::IsPlaying(VoiceHandle v) const { return mixer_.IsPlaying(v); }
float Audio::Time(VoiceHandle v) const { return mixer_.Time(v); }

void Audio::EndFrame(Scene&) {
    Lock lock(device_);
    mixer_.Advance(engine_.time().unscaledDeltaTime());
}

::eng::Audio& Component::Audio() const { return engine().Service<::eng::Audio>(); }

}  // namespace eng
