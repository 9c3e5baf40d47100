#pragma once
// The voices that are sounding and how they add up. The game thread starts, stops and
// retunes voices and advances them on the game clock (that is what isPlaying reports, with a
// device or without); the sound device's thread mixes them from its own play position.
// The Mixer does not lock: its owner (Audio) holds the device lock around every call.
//
// At most maxVoices sound at once. A new voice when all are busy takes the place of the
// quietest one if it is louder than it; otherwise the new voice is the quietest and is not
// started.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace eng {

class AudioClip;
class AudioSource;

struct VoiceHandle {
    uint32_t index = 0;
    uint32_t serial = 0;  // 0: no voice
    explicit operator bool() const { return serial != 0; }
};

class Mixer {
public:
    explicit Mixer(int maxVoices = 32);

    // volume is held to 0..1, pitch to 0..4 (0 holds the sound where it is). A voice with an
    // owner stops when the owner is destroyed; with `follow` it also takes the owner's
    // volume, pitch and loop every frame.
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                     Ref<AudioSource> owner = {}, bool follow = false);
    void Stop(VoiceHandle v);
    void StopOwnedBy(const AudioSource* owner);
    void StopAll();
    bool IsPlaying(VoiceHandle v) const;
    // Seconds into the clip on the game clock (0 for no voice).
    float Time(VoiceHandle v) const;
    void SetParams(VoiceHandle v, float volume, float pitch, bool loop);

    // Game thread, once a frame: voices bound to a source take its volume, pitch and loop
    // (and stop when it is gone); then every voice moves on by `seconds` x pitch and the ones
    // past their end stop.
    void Advance(double seconds);

    // Device thread: adds the voices into `out` (frames x channels floats, interleaved, for
    // a device running at `rate`), scaled by masterVolume, and clamps to -1..1.
    void Mix(float* out, int frames, int channels, int rate);

    float masterVolume = 1.0f;
    int maxVoices() const { return static_cast<int>(voices_.size()); }
    int playingCount() const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        Ref<AudioSource> owner;
        bool owned = false;
        bool follow = false;
        bool playing = false;
        bool loop = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        double time = 0.0;     // game clock, seconds into the clip
        double mixFrame = 0.0; // device position, frames into the clip
        uint32_t serial = 0;
    };
    Voice* Find(VoiceHandle v);
    const Voice* Find(VoiceHandle v) const;
    std::vector<Voice> voices_;
    uint32_t nextSerial_ = 1;
};

}  // namespace eng
