/*
 * Builds a sound by adding layers into one float buffer and then turns the sum into 16-bit
 * samples. Tones, noise and other buffers are summed without any limit on the way, and ToPcm
 * scales the loudest sample to the wanted peak at the end. Cleaning, fading and loop folding
 * change the whole mix, so they belong after the last layer and before ToPcm.
 */
#include "content/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace content {

// Adding 0.5 before the cast rounds to the nearest sample; a negative length gives an empty
// buffer.
SynthBuffer::SynthBuffer(float seconds)
    : samples_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate + 0.5f), 0.0f) {}

static int FirstSample(float start) { return static_cast<int>(std::lround(std::max(0.0f, start) * kSampleRate)); }

void SynthBuffer::AddTone(Oscillator::Wave wave, float start, float f0, float f1, const Envelope& env, float gain) {
    Oscillator osc(wave);
    int first = FirstSample(start);
    int count = static_cast<int>(env.length() * kSampleRate);
    // A glide needs two positive ends; otherwise the ratio is 1 and the pitch stays at f0.
    float ratio = f0 > 0 && f1 > 0 ? f1 / f0 : 1;
    for (int i = 0; i < count && first + i < size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Equal times give equal musical intervals: 480 to 1150 Hz passes about 743 Hz halfway,
        // not the mean of 815.
        float f = f0 * std::pow(ratio, t / env.length());
        samples_[first + i] += gain * env.At(t) * osc.Next(f, kSampleRate);
    }
}

void SynthBuffer::AddNoise(uint64_t seed, float start, const FilterSweep& filter, const Envelope& env, float gain) {
    // Each layer has its own generator, so adding or removing another layer leaves this one's
    // noise unchanged.
    eng::Random rng(seed);
    Biquad bq(filter.type, filter.from, filter.q, kSampleRate);
    int first = FirstSample(start);
    int count = static_cast<int>(env.length() * kSampleRate);
    float ratio = filter.from > 0 && filter.to > 0 ? filter.to / filter.from : 1;
    for (int i = 0; i < count && first + i < size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Re-tuning every 32 samples is smooth to the ear and keeps the sweep cheap.
        if (i % 32 == 0) bq.Set(filter.from * std::pow(ratio, t / env.length()), filter.q);
        samples_[first + i] += gain * env.At(t) * bq.Process(rng.Range(-1.0f, 1.0f));
    }
}

void SynthBuffer::Mix(const SynthBuffer& other, float start, float gain) {
    int first = FirstSample(start);
    for (int i = 0; i < other.size() && first + i < size(); ++i) samples_[first + i] += gain * other[i];
}

void SynthBuffer::RemoveDc() {
    if (samples_.empty()) return;
    double mean = 0;
    for (float s : samples_) mean += s;
    mean /= samples_.size();
    Biquad hp(Biquad::Type::HighPass, 25, 0.707f, kSampleRate);
    for (float& s : samples_) s = hp.Process(s - static_cast<float>(mean));
}

void SynthBuffer::Fade(float inSeconds, float outSeconds) {
    // Capped at the buffer's size so that a short sound isn't indexed out of range. A fade of zero
    // samples skips its loop, and with it the division.
    int in = std::min(size(), static_cast<int>(inSeconds * kSampleRate));
    int out = std::min(size(), static_cast<int>(outSeconds * kSampleRate));
    for (int i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) samples_[size() - 1 - i] *= static_cast<float>(i) / out;
}

void SynthBuffer::FoldIntoLoop(float loopLength, float seconds) {
    int length = static_cast<int>(std::lround(loopLength * kSampleRate));
    int overlap = static_cast<int>(std::lround(seconds * kSampleRate));
    // The fold reads up to length + overlap, so a shorter buffer must be turned away before the
    // loop.
    if (overlap <= 0 || length < overlap || size() < length + overlap) return;
    // Equal-power weights: the two ends are unrelated noise, so their powers add.
    for (int i = 0; i < overlap; ++i) {
        // Squared sine and cosine add up to 1. Sample 0 is almost all tail, so it carries on from
        // sample length - 1 when the loop wraps.
        float t = (i + 0.5f) / overlap * 1.5707963f;
        samples_[i] = samples_[i] * std::sin(t) + samples_[length + i] * std::cos(t);
    }
    samples_.resize(length);
}

Pcm SynthBuffer::ToPcm(float peak) const {
    float max = 0;
    for (float s : samples_) max = std::max(max, std::abs(s));
    // With a loudest sample of 2.0 and a peak of 0.89 the scale is about 14581, which puts that
    // sample at 29163. Silence takes scale 0 rather than dividing by zero.
    float scale = max > 0 ? std::clamp(peak, 0.0f, 1.0f) * 32767.0f / max : 0.0f;
    Pcm out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(samples_[i] * scale), -32767L, 32767L));
    return out;
}

}  // namespace content
