#pragma once
// A mono float buffer that sounds are built in, layer by layer, and its conversion to the
// 16-bit PCM the audio service plays (44,100 samples a second).
#include <cstdint>
#include <vector>

#include "content/audio/Biquad.h"
#include "content/audio/Envelope.h"
#include "content/audio/Oscillator.h"

namespace content {

inline constexpr int kSampleRate = 44100;
using Pcm = std::vector<int16_t>;

// A filter whose cutoff glides exponentially from `from` to `to` Hz over the layer.
struct FilterSweep {
    Biquad::Type type = Biquad::Type::LowPass;
    float from = 20000, to = 20000, q = 0.707f;
};

class SynthBuffer {
public:
    explicit SynthBuffer(float seconds);

    int size() const { return static_cast<int>(samples_.size()); }
    float& operator[](int i) { return samples_[i]; }
    float operator[](int i) const { return samples_[i]; }

    // A tone gliding exponentially from f0 to f1 Hz, shaped by `env`, starting at `start`
    // seconds. Parts past the buffer's end are dropped.
    void AddTone(Oscillator::Wave wave, float start, float f0, float f1, const Envelope& env, float gain);
    // Seeded white noise through a swept filter, shaped by `env`.
    void AddNoise(uint64_t seed, float start, const FilterSweep& filter, const Envelope& env, float gain);
    // Adds another buffer's samples at `start` seconds.
    void Mix(const SynthBuffer& other, float start, float gain);

    // Removes the mean and any slow drift (a gentle high-pass at 25 Hz).
    void RemoveDc();
    // Linear fades over the first and last seconds given, so a sound starts and ends at rest.
    void Fade(float inSeconds, float outSeconds);
    // Turns the first `seconds` past `loopLength` into a crossfade with the start and drops
    // them, so that the buffer, played in a loop, has no seam. Needs a buffer at least
    // loopLength + seconds long; otherwise it is left as it is.
    void FoldIntoLoop(float loopLength, float seconds);
    // Scales to a peak of `peak` of full scale and rounds to 16-bit. A silent buffer stays silent.
    Pcm ToPcm(float peak = 0.89f) const;

private:
    std::vector<float> samples_;
};

}  // namespace content
