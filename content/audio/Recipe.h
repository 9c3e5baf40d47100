#pragma once
// Shorthands the sound generators share: layer seeds and the finishing steps.
#include "content/audio/SynthBuffer.h"

namespace content::recipe {

using Wave = Oscillator::Wave;
using Type = Biquad::Type;

// A distinct seed per layer of one sound.
inline uint64_t Layer(uint64_t seed, uint64_t n) { return seed * 0x9E3779B97F4A7C15ull + n * 0xD1B54A32D192ED03ull + 1; }

// Percussive envelope that rises in `attack`, falls with time constant `decay`, lasts `length`.
inline Envelope Hit(float attack, float decay, float length) { return Envelope(attack, 0, decay, length); }

// DC removed, 1 ms fade in, 8 ms fade out, normalised.
inline Pcm Finish(SynthBuffer& b) {
    b.RemoveDc();
    b.Fade(0.001f, 0.008f);
    return b.ToPcm();
}

}  // namespace content::recipe
