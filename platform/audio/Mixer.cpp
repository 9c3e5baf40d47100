/*
 * Keeps a fixed pool of voices, each with two positions that run independently. Advance moves the
 * game-clock position and alone decides when a sound has run out; Mix moves the device position
 * and only produces samples. Handles pair a slot with a serial, so a slot can be reused without an
 * old handle reaching the new sound. Volume and pitch are cleaned on the way in, so the mixing
 * loop can rely on their ranges.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace eng {

namespace {
float CleanVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
float CleanPitch(float p) { return std::isnan(p) ? 1.0f : std::clamp(p, 0.0f, 4.0f); }
}  // namespace

Mixer::Mixer(int maxVoices) : voices_(static_cast<size_t>(std::max(1, maxVoices))) {}

// Null for an empty handle, a stopped voice or a slot since given to another sound, which makes
// calls with old handles harmless no-ops.
Mixer::Voice* Mixer::Find(VoiceHandle v) {
    if (!v || v.index >= voices_.size()) return nullptr;
    Voice& voice = voices_[v.index];
    return voice.playing && voice.serial == v.serial ? &voice : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceHandle v) const { return const_cast<Mixer*>(this)->Find(v); }

VoiceHandle Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                        Ref<AudioSource> owner, bool follow) {
    // Refusing empty clips here keeps the fmod by clip length in Mix away from zero.
    if (!clip || clip->frames() == 0) return {};
    volume = CleanVolume(volume);
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.playing) {
            slot = &v;
            break;
        }
    if (!slot) {
        Voice* quietest = &voices_[0];
        for (Voice& v : voices_)
            if (v.volume < quietest->volume) quietest = &v;
        // With every slot busy and the quietest at 0.3, a new sound at 0.5 replaces it, while one
        // at 0.3 is refused: a tie keeps the older voice.
        if (quietest->volume >= volume) return {};
        slot = quietest;
    }
    const uint32_t serial = nextSerial_++;
    // Serial 0 means no voice, so the counter skips it when it wraps.
    if (nextSerial_ == 0) nextSerial_ = 1;
    const bool owned = static_cast<bool>(owner);
    *slot = Voice{std::move(clip), owner, owned, owned && follow, true, loop, volume, CleanPitch(pitch), 0.0, 0.0, serial};
    return {static_cast<uint32_t>(slot - voices_.data()), serial};
}

void Mixer::Stop(VoiceHandle v) {
    if (Voice* voice = Find(v)) {
        voice->playing = false;
        voice->clip.reset();
    }
}

// Reaches followed and detached voices alike, since both record their owner.
void Mixer::StopOwnedBy(const AudioSource* owner) {
    for (Voice& v : voices_)
        if (v.playing && v.owned && v.owner.Get() == owner) {
            v.playing = false;
            v.clip.reset();
        }
}

void Mixer::StopAll() {
    for (Voice& v : voices_) {
        v.playing = false;
        v.clip.reset();
    }
}

bool Mixer::IsPlaying(VoiceHandle v) const { return Find(v) != nullptr; }

float Mixer::Time(VoiceHandle v) const {
    const Voice* voice = Find(v);
    return voice ? static_cast<float>(voice->time) : 0.0f;
}

void Mixer::SetParams(VoiceHandle v, float volume, float pitch, bool loop) {
    if (Voice* voice = Find(v)) {
        voice->volume = CleanVolume(volume);
        voice->pitch = CleanPitch(pitch);
        voice->loop = loop;
    }
}

int Mixer::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

void Mixer::Advance(double seconds) {
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        if (v.owned) {
            AudioSource* src = v.owner.Get();
            // The source has been destroyed, so its voice ends before anything is read from it.
            if (!src) {
                v.playing = false;
                v.clip.reset();
                continue;
            }
            if (v.follow) {
                v.volume = CleanVolume(src->volume);
                v.pitch = CleanPitch(src->pitch);
                v.loop = src->loop;
            }
        }
        v.time += seconds * v.pitch;
        const double length = v.clip->length();
        if (v.time >= length) {
            if (v.loop && length > 0.0) {
                // Keeps the overshoot so loops stay in time: 2.3 s into a 2 s clip becomes 0.3 s.
                v.time = std::fmod(v.time, length);
            } else {
                v.playing = false;
                v.clip.reset();
            }
        }
    }
}

void Mixer::Mix(float* out, int frames, int channels, int rate) {
    if (frames <= 0 || channels <= 0 || rate <= 0) return;
    const float master = CleanVolume(masterVolume);
    for (Voice& v : voices_) {
        // At pitch 0 the voice is silent and keeps its place, ready to go on when the pitch rises.
        if (!v.playing || v.pitch <= 0.0f) continue;
        const AudioClip& clip = *v.clip;
        const int64_t clipFrames = clip.frames();
        const int cc = clip.channels();
        const int16_t* data = clip.data().data();
        // Clip frames per output frame: a 24000 Hz clip on a 48000 Hz device at pitch 1 moves 0.5
        // each time.
        const double step = static_cast<double>(clip.frequency()) / rate * v.pitch;
        const float gain = v.volume * master / 32768.0f;
        for (int f = 0; f < frames; ++f) {
            if (v.mixFrame >= static_cast<double>(clipFrames)) {
                // The voice only falls silent here; its playing flag stays set until Advance
                // clears it.
                if (!v.loop) break;
                v.mixFrame = std::fmod(v.mixFrame, static_cast<double>(clipFrames));
            }
            const int64_t i0 = static_cast<int64_t>(v.mixFrame);
            // The neighbour to blend with: past the last frame a loop wraps to frame 0, so the
            // seam is smooth, and a single play repeats the last frame rather than read beyond the
            // data.
            const int64_t i1 = i0 + 1 < clipFrames ? i0 + 1 : (v.loop ? 0 : i0);
            const float t = static_cast<float>(v.mixFrame - static_cast<double>(i0));
            for (int c = 0; c < channels; ++c) {
                // Mono feeds every output channel; a stereo clip repeats its second channel on any
                // beyond two.
                const int sc = cc == 1 ? 0 : std::min(c, cc - 1);
                const float a = data[i0 * cc + sc], b = data[i1 * cc + sc];
                // At position 10.25, samples 100 and 200 blend to 125 before the gain.
                out[f * channels + c] += (a + (b - a) * t) * gain;
            }
            v.mixFrame += step;
        }
    }
    // Clamping waits until all voices are summed, so a loud partial sum can still be brought back
    // by a later voice.
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng
