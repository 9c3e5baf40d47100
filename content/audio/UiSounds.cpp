// Menu and HUD cues: short, pitched and clean, so they read over the gunfire.
#include <cmath>

#include "content/audio/Recipe.h"
#include "content/audio/Sounds.h"

namespace content {

using namespace recipe;

namespace {

// Notes by semitones from A4 (440 Hz).
float Note(int semitones) { return 440.0f * std::pow(2.0f, semitones / 12.0f); }

void Chime(SynthBuffer& b, float at, float freq, float decay, float length, float gain, Wave wave = Wave::Triangle) {
    b.AddTone(wave, at, freq, freq, Hit(0.002f, decay, length), gain);
    b.AddTone(Wave::Sine, at, freq * 2, freq * 2, Hit(0.002f, decay * 0.5f, length), gain * 0.3f);
}

}  // namespace

Pcm MakeCoin(uint64_t) {
    SynthBuffer b(0.45f);
    Chime(b, 0, Note(14), 0.05f, 0.08f, 0.6f, Wave::Square);  // B5
    Chime(b, 0.07f, Note(19), 0.12f, 0.37f, 0.6f, Wave::Square);  // E6
    return Finish(b);
}

Pcm MakePopup(uint64_t) {
    SynthBuffer b(0.25f);
    b.AddTone(Wave::Triangle, 0, 480, 1150, Envelope(0.005f, 0.05f, 0.05f, 0.24f), 0.8f);
    b.AddTone(Wave::Sine, 0, 960, 2300, Envelope(0.005f, 0.03f, 0.04f, 0.2f), 0.25f);
    return Finish(b);
}

Pcm MakeCountdownTick(uint64_t seed) {
    SynthBuffer b(0.12f);
    b.AddTone(Wave::Sine, 0, 1000, 1000, Hit(0.001f, 0.025f, 0.11f), 0.9f);
    b.AddNoise(Layer(seed, 1), 0, {Type::HighPass, 5000, 5000, 0.7f}, Hit(0.0003f, 0.002f, 0.01f), 0.4f);
    return Finish(b);
}

Pcm MakeMark(uint64_t) {
    SynthBuffer b(0.32f);
    Chime(b, 0, Note(12), 0.05f, 0.1f, 0.6f);  // A5
    Chime(b, 0.08f, Note(24), 0.08f, 0.24f, 0.5f);  // A6
    return Finish(b);
}

Pcm MakeUiClick(uint64_t seed) {
    SynthBuffer b(0.06f);
    b.AddTone(Wave::Sine, 0, 2200, 1600, Hit(0.0005f, 0.008f, 0.04f), 0.8f);
    b.AddNoise(Layer(seed, 1), 0, {Type::HighPass, 3000, 3000, 0.7f}, Hit(0.0002f, 0.002f, 0.01f), 0.5f);
    return Finish(b);
}

Pcm MakePurchase(uint64_t) {
    SynthBuffer b(0.55f);
    // A rising major arpeggio: C6 E6 G6 C7.
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i)
        Chime(b, i * 0.07f, Note(12 + notes[i]), i == 3 ? 0.08f : 0.05f, i == 3 ? 0.34f : 0.12f, 0.5f, Wave::Square);
    return Finish(b);
}

Pcm MakeFanfare(uint64_t) {
    SynthBuffer b(1.6f);
    // Three quick calls and a held chord: G5 G5 G5, then C6 with E6 and G6 ringing over it.
    for (int i = 0; i < 3; ++i) Chime(b, i * 0.14f, Note(10), 0.06f, 0.12f, 0.45f, Wave::Square);
    for (int n : {15, 19, 22}) Chime(b, 0.46f, Note(n), 0.5f, 1.1f, 0.35f, Wave::Square);
    return Finish(b);
}

Pcm MakeRefusal(uint64_t) {
    SynthBuffer b(0.36f);
    for (int i = 0; i < 2; ++i)
        b.AddTone(Wave::Square, i * 0.16f, 185, 150, Envelope(0.004f, 0.08f, 0.03f, 0.15f), 0.5f);
    return Finish(b);
}

Pcm MakeLobbyFill(uint64_t seed) {
    SynthBuffer b(0.6f);
    // Three chimes climbing, over a soft swell: the lobby is full, the match is on.
    const int notes[] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) Chime(b, i * 0.1f, Note(notes[i] + 3), 0.12f, 0.6f - i * 0.1f, 0.45f);
    b.AddNoise(Layer(seed, 1), 0, {Type::BandPass, 600, 3000, 1.0f}, Envelope(0.25f, 0.05f, 0.1f, 0.58f), 0.4f);
    return Finish(b);
}

}  // namespace content
