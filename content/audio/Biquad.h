#pragma once
// A second-order filter (the usual "cookbook" biquad): low-pass, high-pass or band-pass.
// Setting new parameters keeps the filter's memory, so a cutoff can sweep while it runs.
namespace content {

class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    Biquad(Type type, float frequency, float q, float sampleRate);
    // The cutoff is held below the Nyquist frequency and above 1 Hz; q above 0.05.
    void Set(float frequency, float q);
    float Process(float x);

private:
    Type type_;
    float sampleRate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace content
