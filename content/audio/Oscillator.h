#pragma once
// A phase-accumulating oscillator. The frequency may change every sample (pitch sweeps) without
// clicks, because only the phase increment changes.
namespace content {

class Oscillator {
public:
    enum class Wave { Sine, Square, Saw, Triangle };

    explicit Oscillator(Wave wave = Wave::Sine, float phase = 0) : wave_(wave), phase_(phase) {}

    // The next sample in -1..1 at `frequency` Hz for the given sample rate. Negative
    // frequencies are taken as zero.
    float Next(float frequency, float sampleRate);

private:
    Wave wave_;
    float phase_;  // 0..1
};

}  // namespace content
