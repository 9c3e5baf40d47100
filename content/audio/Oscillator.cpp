#include "content/audio/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// The polynomial band-limited step: rounds off a jump over the samples next to it, which
// keeps the square and saw waves from folding harsh aliases back into the audible band.
float PolyBlep(float t, float dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        float x = t / dt;
        return x + x - x * x - 1;
    }
    if (t > 1 - dt) {
        float x = (t - 1) / dt;
        return x * x + x + x + 1;
    }
    return 0;
}

}  // namespace

float Oscillator::Next(float frequency, float sampleRate) {
    float p = phase_;
    float dt = frequency > 0 && sampleRate > 0 ? std::min(frequency / sampleRate, 0.5f) : 0;
    float v = 0;
    switch (wave_) {
    case Wave::Sine: v = std::sin(6.2831853f * p); break;
    case Wave::Square: {
        float q = p + 0.5f;
        v = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(q - std::floor(q), dt);
        break;
    }
    case Wave::Saw: v = 2.0f * p - 1.0f - PolyBlep(p, dt); break;
    case Wave::Triangle: v = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; break;
    }
    if (frequency > 0 && sampleRate > 0) {
        phase_ += frequency / sampleRate;
        phase_ -= std::floor(phase_);
    }
    return v;
}

}  // namespace content
