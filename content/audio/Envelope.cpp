/*
 * Computes the gain at a given time from clamped settings, without keeping state between calls.
 */
#include "content/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace content {

Envelope::Envelope(float attack, float hold, float decay, float length)
    : attack_(std::max(attack, 0.0f)), hold_(std::max(hold, 0.0f)), decay_(std::max(decay, 1e-4f)),
      length_(std::max(length, 0.0f)) {}

float Envelope::At(float t) const {
    if (t < 0 || t >= length_) return 0;
    float g = 1;
    if (t < attack_)
        g = t / attack_;
    else if (t > attack_ + hold_)
        g = std::exp(-(t - attack_ - hold_) / decay_);
    // Very short sounds give at most half their length to the tail: 0.006 s gets 0.003.
    const float tail = std::min(0.005f, 0.5f * length_);
    if (t > length_ - tail) g *= (length_ - t) / tail;
    return g;
}

}  // namespace content
