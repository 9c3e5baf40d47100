// Sounds of the world: blasts, bullet impacts by surface, bodies and weather.
#include "content/audio/Recipe.h"
#include "content/audio/Sounds.h"
#include "platform/core/Random.h"

namespace content {

using namespace recipe;

// Gains above 1 are fine here and below, because Finish normalises the sum: only the balance
// between layers counts.
Pcm MakeExplosion(uint64_t seed) {
    SynthBuffer b(1.2f);
    b.AddTone(Wave::Sine, 0, 70, 28, Hit(0.004f, 0.25f, 1.0f), 1.0f);
    b.AddNoise(Layer(seed, 1), 0, {Type::LowPass, 4000, 160, 0.8f}, Hit(0.002f, 0.35f, 1.19f), 2.2f);
    // Debris crackle in the first half second.
    eng::Random rng(Layer(seed, 2));
    // Seeds from 100 up keep the crackles apart from layers 1 and 2. The latest one starts at 0.5
    // s and lasts 0.03 s, well inside the buffer.
    for (int i = 0; i < 14; ++i) {
        float at = rng.Range(0.03f, 0.5f);
        b.AddNoise(Layer(seed, 100 + i), at, {Type::BandPass, rng.Range(1200.0f, 3500.0f), 800, 2},
                   Hit(0.0005f, 0.006f, 0.03f), rng.Range(0.3f, 0.7f));
    }
    return Finish(b);
}

// Both layers end at 0.15 s, just before the 8 ms fade-out of Finish begins at 0.152 s, so the
// fade doesn't cut into them.
Pcm MakeImpactFlesh(uint64_t seed) {
    SynthBuffer b(0.16f);
    b.AddTone(Wave::Sine, 0, 150, 70, Hit(0.002f, 0.035f, 0.15f), 1.0f);
    b.AddNoise(Layer(seed, 1), 0, {Type::LowPass, 900, 400, 0.9f}, Hit(0.001f, 0.03f, 0.15f), 1.2f);
    return Finish(b);
}

Pcm MakeImpactMetal(uint64_t seed) {
    SynthBuffer b(0.36f);
    // Inharmonic partials ring like struck sheet metal.
    const float partials[] = {1230, 2170, 3410, 4790};
    // Higher partials are quieter and die sooner: the first has decay 0.11 and gain 0.5, the last
    // 0.044 and about 0.26. Each also sags by one percent in pitch.
    for (int i = 0; i < 4; ++i)
        b.AddTone(Wave::Sine, 0, partials[i], partials[i] * 0.99f, Hit(0.0005f, 0.11f / (1 + i * 0.5f), 0.35f),
                  0.5f / (1 + i * 0.3f));
    b.AddNoise(Layer(seed, 1), 0, {Type::HighPass, 4000, 4000, 0.7f}, Hit(0.0003f, 0.005f, 0.03f), 0.8f);
    return Finish(b);
}

Pcm MakeImpactConcrete(uint64_t seed) {
    SynthBuffer b(0.22f);
    b.AddNoise(Layer(seed, 1), 0, {Type::BandPass, 1600, 900, 1.0f}, Hit(0.0005f, 0.025f, 0.12f), 1.6f);
    // Grit falling after the hit.
    eng::Random rng(Layer(seed, 2));
    // The last grain can start at 0.14 s and ends by 0.16 s, so none is cut off by the 0.22 s
    // buffer.
    for (int i = 0; i < 6; ++i)
        b.AddNoise(Layer(seed, 10 + i), rng.Range(0.02f, 0.14f), {Type::BandPass, rng.Range(2000.0f, 4500.0f), 2500, 3},
                   Hit(0.0003f, 0.004f, 0.02f), 0.4f);
    return Finish(b);
}

Pcm MakeImpactDirt(uint64_t seed) {
    SynthBuffer b(0.2f);
    // The low-pass falls from 700 to 250 Hz, which leaves out the bright band that concrete and
    // metal have.
    b.AddNoise(Layer(seed, 1), 0, {Type::LowPass, 700, 250, 0.8f}, Hit(0.001f, 0.05f, 0.19f), 1.5f);
    b.AddTone(Wave::Sine, 0, 95, 60, Hit(0.002f, 0.04f, 0.12f), 0.5f);
    return Finish(b);
}

Pcm MakeFootstep(uint64_t seed) {
    SynthBuffer b(0.15f);
    b.AddNoise(Layer(seed, 1), 0, {Type::LowPass, 450, 250, 0.8f}, Hit(0.002f, 0.03f, 0.12f), 1.2f);
    // This brighter layer comes 6 ms after the low one, so the step is heard as two close contacts
    // instead of one.
    b.AddNoise(Layer(seed, 2), 0.006f, {Type::BandPass, 1300, 1100, 1.5f}, Hit(0.001f, 0.012f, 0.06f), 0.6f);
    return Finish(b);
}

Pcm MakeThud(uint64_t seed) {
    SynthBuffer b(0.36f);
    // The tone drops about an octave, from 85 to 42 Hz, and outlasts the noise slightly.
    b.AddTone(Wave::Sine, 0, 85, 42, Hit(0.003f, 0.09f, 0.34f), 1.0f);
    b.AddNoise(Layer(seed, 1), 0, {Type::LowPass, 350, 150, 0.8f}, Hit(0.002f, 0.06f, 0.3f), 1.6f);
    return Finish(b);
}

Pcm MakeThunderLoop(uint64_t seed) {
    const float loop = 4.0f, overlap = 0.6f;
    // The extra 0.6 s past the loop is raw material for FoldIntoLoop, which blends it into the
    // start and cuts it off.
    SynthBuffer b(loop + overlap);
    // A steady low rumble under everything, then rolls of thunder at seeded moments.
    b.AddNoise(Layer(seed, 1), 0, {Type::LowPass, 110, 110, 0.7f}, Envelope(0, loop + overlap, 1, loop + overlap), 2.5f);
    eng::Random rng(Layer(seed, 2));
    float at = rng.Range(0.1f, 0.6f);
    // Gaps of 1.1 to 1.8 s give two to four rolls. A late one may run past the buffer's end, where
    // AddNoise drops the rest.
    for (int i = 0; at < loop; ++i) {
        float decay = rng.Range(0.5f, 0.9f);
        b.AddNoise(Layer(seed, 10 + i), at, {Type::LowPass, rng.Range(700.0f, 1400.0f), 140, 0.8f},
                   Envelope(0.04f, 0.1f, decay, 2.2f), rng.Range(1.2f, 2.0f));
        at += rng.Range(1.1f, 1.8f);
    }
    // Finish would fade both ends to zero and leave a dip at each repeat, so its other steps are
    // done by hand. The high-pass must run before the fold: run afterwards, it would treat the two
    // joined ends differently and bring the seam back.
    b.RemoveDc();
    b.FoldIntoLoop(loop, overlap);
    return b.ToPcm();
}

Pcm MakeStormWarning(uint64_t seed) {
    SynthBuffer b(1.0f);
    // Two falling horn blasts, a fifth apart, with a breath of wind under them.
    for (int i = 0; i < 2; ++i) {
        float at = i * 0.45f;
        // The saws start at 520 and 780 Hz and end at 390 and 585, a ratio of 1.5 throughout, so
        // the fifth holds during the fall. The sine doubles the lower one an octave down.
        b.AddTone(Wave::Saw, at, 520, 390, Envelope(0.04f, 0.22f, 0.08f, 0.45f), 0.35f);
        b.AddTone(Wave::Saw, at, 780, 585, Envelope(0.04f, 0.22f, 0.08f, 0.45f), 0.2f);
        b.AddTone(Wave::Sine, at, 260, 195, Envelope(0.04f, 0.22f, 0.08f, 0.45f), 0.4f);
    }
    b.AddNoise(Layer(seed, 1), 0, {Type::BandPass, 400, 900, 0.7f}, Envelope(0.3f, 0.3f, 0.2f, 1.0f), 0.5f);
    return Finish(b);
}

}  // namespace content
