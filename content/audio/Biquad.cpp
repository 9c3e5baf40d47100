/*
 * Turns a cutoff and q into normalized coefficients, then filters one sample at a time from the
 * last two inputs and outputs.
 */
#include "content/audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace content {

Biquad::Biquad(Type type, float frequency, float q, float sampleRate) : type_(type), sampleRate_(sampleRate) {
    Set(frequency, q);
}

void Biquad::Set(float frequency, float q) {
    // Below half the sample rate sin(w) stays positive, so a0 is above 1 and safe to divide by.
    float f = std::clamp(frequency, 1.0f, 0.45f * sampleRate_);
    q = std::max(q, 0.05f);
    float w = 6.2831853f * f / sampleRate_;
    float cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    float a0 = 1 + alpha;
    float b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
    case Type::LowPass: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
    case Type::HighPass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
    case Type::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;
    }
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; otherwise both would hold x.
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return y;
}

}  // namespace content
