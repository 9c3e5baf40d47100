// Shots and weapon handling. Each gun is a noise crack (its brightness sets the calibre)
// over a falling low thump (its length sets the weight).
#include "content/audio/Recipe.h"
#include "content/audio/Sounds.h"

namespace content {

using namespace recipe;

namespace {

// Filled by position in the calls below, so reordering the fields would silently change the guns.
struct Shot {
    float crackFreq, crackDecay, thumpFrom, thumpTo, thumpDecay, tailCutoff, tailDecay, length;
};

// Mixes four layers: a short bright snap, the crack, the thump and a darker tail. The crack's band
// falls to half its start, for the pistol from 1800 to 900. Each noise has its own layer number
// under the one seed.
Pcm MakeShot(uint64_t seed, const Shot& s) {
    SynthBuffer b(s.length);
    b.AddNoise(Layer(seed, 1), 0, {Type::HighPass, 3500, 2500, 0.7f}, Hit(0.0005f, s.crackDecay * 0.3f, 0.05f), 0.6f);
    b.AddNoise(Layer(seed, 2), 0, {Type::BandPass, s.crackFreq, s.crackFreq * 0.5f, 0.8f},
               Hit(0.001f, s.crackDecay, s.length * 0.7f), 1.6f);
    b.AddTone(Wave::Sine, 0, s.thumpFrom, s.thumpTo, Hit(0.002f, s.thumpDecay, s.length * 0.8f), 0.9f);
    // Starts 0.01 s late, so its envelope is shortened by the same amount to end with the buffer.
    b.AddNoise(Layer(seed, 3), 0.01f, {Type::LowPass, s.tailCutoff, s.tailCutoff * 0.4f, 0.7f},
               Hit(0.01f, s.tailDecay, s.length - 0.01f), 0.5f);
    return Finish(b);
}

}  // namespace

Pcm MakePistolShot(uint64_t seed) { return MakeShot(seed, {1800, 0.035f, 170, 60, 0.04f, 1800, 0.06f, 0.30f}); }
Pcm MakeRifleShot(uint64_t seed) { return MakeShot(seed, {1300, 0.05f, 130, 50, 0.06f, 1400, 0.09f, 0.38f}); }
Pcm MakeSmgShot(uint64_t seed) { return MakeShot(seed, {2600, 0.025f, 200, 90, 0.03f, 2400, 0.045f, 0.22f}); }
Pcm MakeShotgunShot(uint64_t seed) { return MakeShot(seed, {900, 0.11f, 95, 38, 0.12f, 2200, 0.14f, 0.55f}); }
Pcm MakeSniperShot(uint64_t seed) { return MakeShot(seed, {2200, 0.06f, 85, 32, 0.18f, 900, 0.22f, 0.70f}); }

Pcm MakeRocketLaunch(uint64_t seed) {
    SynthBuffer b(0.70f);
    b.AddTone(Wave::Sine, 0, 90, 45, Hit(0.003f, 0.08f, 0.3f), 0.9f);
    b.AddNoise(Layer(seed, 1), 0, {Type::LowPass, 1800, 600, 0.7f}, Hit(0.001f, 0.05f, 0.2f), 0.9f);
    // The motor: a hiss whose band climbs as the rocket leaves.
    b.AddNoise(Layer(seed, 2), 0.02f, {Type::BandPass, 500, 2200, 1.2f}, Envelope(0.06f, 0.12f, 0.16f, 0.66f), 1.4f);
    return Finish(b);
}

Pcm MakeEmptyClick(uint64_t seed) {
    SynthBuffer b(0.09f);
    for (int i = 0; i < 2; ++i) {
        // The second click starts 0.03 s in, just as the first one's noise ends.
        float at = i * 0.03f;
        b.AddNoise(Layer(seed, i), at, {Type::BandPass, 3200, 3200, 4}, Hit(0.0003f, 0.004f, 0.03f), 1.0f);
        b.AddTone(Wave::Square, at, 1500, 1300, Hit(0.0003f, 0.002f, 0.012f), 0.15f);
    }
    return Finish(b);
}

Pcm MakeReload(uint64_t seed) {
    SynthBuffer b(0.46f);
    // Magazine out, magazine in, bolt: three metal clacks of rising pitch.
    const float at[] = {0.0f, 0.17f, 0.32f};
    const float pitch[] = {1900, 2500, 3100};
    for (int i = 0; i < 3; ++i) {
        // The last clack starts at 0.32 and rings for 0.09, ending at 0.41 within the 0.46 s
        // buffer.
        b.AddNoise(Layer(seed, i), at[i], {Type::BandPass, pitch[i], pitch[i], 5}, Hit(0.0005f, 0.012f, 0.09f), 1.2f);
        b.AddTone(Wave::Triangle, at[i], pitch[i] * 0.5f, pitch[i] * 0.45f, Hit(0.0005f, 0.008f, 0.05f), 0.3f);
        // Numbers from 10 up keep these thuds apart from layers 0 to 2 used for the clacks.
        b.AddNoise(Layer(seed, 10 + i), at[i], {Type::LowPass, 500, 300, 0.7f}, Hit(0.001f, 0.01f, 0.05f), 0.5f);
    }
    return Finish(b);
}

}  // namespace content
