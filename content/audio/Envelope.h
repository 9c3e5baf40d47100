#pragma once
// A percussive amplitude envelope: a linear rise over `attack`, a level held for `hold`, then an
// exponential fall with time constant `decay`, reaching exactly zero at `length` (a short linear
// tail takes the last few milliseconds down so that nothing ends with a click).
namespace content {

class Envelope {
public:
    Envelope(float attack, float hold, float decay, float length);
    // Gain in 0..1 at `t` seconds after the start; zero before it and from `length` on.
    float At(float t) const;
    float length() const { return length_; }

private:
    float attack_, hold_, decay_, length_;
};

}  // namespace content
