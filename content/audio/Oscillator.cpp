#include "content/audio/Oscillator.h"

#include <cmath>

namespace content {

float Oscillator::Next(float frequency, float sampleRate) {
    float p = phase_;
    float v = 0;
    switch (wave_) {
    case Wave::Sine: v = std::sin(6.2831853f * p); break;
    case Wave::Square: v = p < 0.5f ? 1.0f : -1.0f; break;
    case Wave::Saw: v = 2.0f * p - 1.0f; break;
    case Wave::Triangle: v = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; break;
    }
    if (frequency > 0 && sampleRate > 0) {
        phase_ += frequency / sampleRate;
        phase_ -= std::floor(phase_);
    }
    return v;
}

}  // namespace content
