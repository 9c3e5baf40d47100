#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/audio/Sounds.h"

namespace {

using content::kSampleRate;
using content::Pcm;

// Generated once for the whole file: every sound at seed 7.
const std::map<std::string, Pcm>& All() {
    static const std::map<std::string, Pcm> all = [] {
        std::map<std::string, Pcm> m;
        for (const auto& def : content::Sounds()) m[def.name] = def.make(7);
        return m;
    }();
    return all;
}

double Seconds(const Pcm& p) { return static_cast<double>(p.size()) / kSampleRate; }

double Rms(const Pcm& p, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count && i < p.size(); ++i) sum += double(p[i]) * p[i];
    return std::sqrt(sum / std::max<size_t>(count, 1));
}

// Sign changes per second: a rough measure of how bright a sound is.
double ZeroCrossingRate(const Pcm& p) {
    int n = 0;
    for (size_t i = 1; i < p.size(); ++i) n += (p[i - 1] < 0) != (p[i] < 0);
    return n / Seconds(p);
}

TEST(Sounds, EachLastsAsLongAsItsUseAllows) {
    struct Span {
        const char* name;
        double min, max;
    };
    // Shots and cues are short so they can overlap at the fire rate; the blast, the storm
    // warning, the thunder and the victory fanfare are the long ones.
    const Span spans[] = {
        {"gun_pistol", 0.2, 0.6},      {"gun_rifle", 0.2, 0.6},      {"gun_smg", 0.1, 0.3},
        {"gun_shotgun", 0.3, 0.6},     {"gun_sniper", 0.4, 0.8},     {"gun_rocket", 0.4, 0.8},
        {"empty_click", 0.03, 0.15},   {"reload", 0.3, 0.6},         {"explosion", 0.8, 1.5},
        {"impact_flesh", 0.08, 0.3},   {"impact_metal", 0.15, 0.5},  {"impact_concrete", 0.1, 0.3},
        {"impact_dirt", 0.1, 0.3},     {"footstep", 0.08, 0.25},     {"thud", 0.2, 0.5},
        {"coin", 0.2, 0.6},            {"popup", 0.1, 0.4},          {"storm_warning", 0.6, 1.5},
        {"thunder_loop", 3.9, 4.1},    {"countdown_tick", 0.05, 0.2}, {"mark", 0.15, 0.5},
        {"ui_click", 0.02, 0.1},       {"purchase", 0.3, 0.6},       {"refusal", 0.2, 0.5},
        {"lobby_fill", 0.3, 0.7},      {"fanfare", 1.0, 2.0},
    };
    EXPECT_EQ(std::size(spans), content::Sounds().size());
    for (const Span& s : spans) {
        ASSERT_NE(content::FindSound(s.name), nullptr) << s.name;
        double t = Seconds(All().at(s.name));
        EXPECT_GE(t, s.min) << s.name;
        EXPECT_LE(t, s.max) << s.name;
    }
    EXPECT_EQ(content::FindSound("nope"), nullptr);
}

TEST(Sounds, AreNormalisedWithoutClippingOrOffset) {
    for (const auto& [name, pcm] : All()) {
        int peak = 0, atRail = 0;
        double mean = 0;
        for (int16_t s : pcm) {
            peak = std::max(peak, std::abs(int(s)));
            atRail += std::abs(int(s)) >= 32767;
            mean += s;
        }
        mean /= pcm.size();
        EXPECT_GT(peak, 0.8 * 32767) << name << " is too quiet";
        EXPECT_EQ(atRail, 0) << name << " clips";
        EXPECT_LT(std::abs(mean), 0.005 * 32767) << name << " has a DC offset";
    }
}

TEST(Sounds, OneShotsStartAndEndAtRest) {
    for (const auto& def : content::Sounds()) {
        if (def.loop) continue;
        const Pcm& p = All().at(def.name);
        EXPECT_LT(std::abs(int(p.front())), 300) << def.name << " starts with a click";
        EXPECT_LT(std::abs(int(p.back())), 300) << def.name << " ends with a click";
        // The last 10 ms are a tail, not the sound cut off in full voice.
        size_t tail = kSampleRate / 100;
        EXPECT_LT(Rms(p, p.size() - tail, tail), 0.1 * Rms(p, 0, p.size())) << def.name << " is cut off";
    }
}

TEST(Sounds, ThunderLoopsWithoutASeam) {
    const content::SoundDef* def = content::FindSound("thunder_loop");
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->loop);
    const Pcm& p = All().at("thunder_loop");
    // The step across the joint is no larger than the sound's ordinary steps.
    std::vector<int> steps;
    for (size_t i = 1; i < p.size(); ++i) steps.push_back(std::abs(p[i] - p[i - 1]));
    std::sort(steps.begin(), steps.end());
    int usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(p.front() - p.back()), usual);
    // And the level does not jump: the 50 ms either side of the joint are alike and audible.
    size_t w = kSampleRate / 20;
    double before = Rms(p, p.size() - w, w), after = Rms(p, 0, w), whole = Rms(p, 0, p.size());
    EXPECT_GT(before, 0.1 * whole);
    EXPECT_GT(after, 0.1 * whole);
    EXPECT_LT(std::max(before, after) / std::min(before, after), 2.0);
}

TEST(Sounds, SameSeedSameSamplesAndNoiseFollowsTheSeed) {
    int changedBySeed = 0;
    for (const auto& def : content::Sounds()) {
        EXPECT_EQ(def.make(7), All().at(def.name)) << def.name;
        changedBySeed += def.make(8) != All().at(def.name);
    }
    // Everything built on noise varies with the seed; pure tones need not.
    EXPECT_GE(changedBySeed, 17);
}

TEST(Sounds, NoTwoSoundAlike) {
    const auto& all = All();
    for (auto a = all.begin(); a != all.end(); ++a)
        for (auto b = std::next(a); b != all.end(); ++b) {
            size_t n = std::min(a->second.size(), b->second.size());
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < n; ++i) {
                ab += double(a->second[i]) * b->second[i];
                aa += double(a->second[i]) * a->second[i];
                bb += double(b->second[i]) * b->second[i];
            }
            double correlation = ab / std::sqrt(aa * bb + 1);
            bool sameLength = a->second.size() == b->second.size();
            EXPECT_FALSE(sameLength && correlation > 0.9) << a->first << " and " << b->first;
        }
}

TEST(Sounds, ImpactsSoundLikeTheirSurfaces) {
    // Metal rings on after the hit; concrete cracks brighter than the dull dirt and flesh.
    auto ringing = [](const Pcm& p) {
        size_t after = kSampleRate * 6 / 100;
        double late = Rms(p, after, p.size() - after), all = Rms(p, 0, p.size());
        return late * late * (p.size() - after) / (all * all * p.size());
    };
    const char* others[] = {"impact_concrete", "impact_dirt", "impact_flesh"};
    for (const char* other : others)
        EXPECT_GT(ringing(All().at("impact_metal")), 2 * ringing(All().at(other))) << other;
    double concrete = ZeroCrossingRate(All().at("impact_concrete"));
    EXPECT_GT(concrete, 2 * ZeroCrossingRate(All().at("impact_dirt")));
    EXPECT_GT(concrete, 2 * ZeroCrossingRate(All().at("impact_flesh")));
}

// RMS gain of a filter for a steady sine, after it has settled.
double FilterGain(content::Biquad::Type type, float cutoff, float tone) {
    content::Biquad f(type, cutoff, 0.707f, kSampleRate);
    content::Oscillator osc;
    double in = 0, out = 0;
    for (int i = 0; i < kSampleRate / 2; ++i) {
        float x = osc.Next(tone, kSampleRate);
        float y = f.Process(x);
        if (i < kSampleRate / 10) continue;
        in += x * x;
        out += y * y;
    }
    return std::sqrt(out / in);
}

TEST(SynthKit, FiltersPassAndStopTheRightBands) {
    using T = content::Biquad::Type;
    struct Case {
        T type;
        float cutoff, tone;
        double min, max;
    };
    const Case cases[] = {
        {T::LowPass, 1000, 100, 0.95, 1.05},  {T::LowPass, 1000, 8000, 0, 0.03},
        {T::HighPass, 1000, 8000, 0.95, 1.05}, {T::HighPass, 1000, 100, 0, 0.03},
        {T::BandPass, 1000, 1000, 0.95, 1.05}, {T::BandPass, 1000, 100, 0, 0.15},
        {T::BandPass, 1000, 10000, 0, 0.15},   {T::LowPass, 1000, 1000, 0.65, 0.76},  // -3 dB at the cutoff
    };
    for (const Case& c : cases) {
        double g = FilterGain(c.type, c.cutoff, c.tone);
        EXPECT_GE(g, c.min) << int(c.type) << " at " << c.tone;
        EXPECT_LE(g, c.max) << int(c.type) << " at " << c.tone;
    }
}

TEST(SynthKit, OscillatorsRunAtTheirFrequencyAndEnvelopesReachZero) {
    using W = content::Oscillator::Wave;
    for (W wave : {W::Sine, W::Square, W::Saw, W::Triangle}) {
        content::Oscillator osc(wave, 0.1f);  // off zero so every wave crosses cleanly
        Pcm p(kSampleRate);
        float lo = 1, hi = -1;
        for (auto& s : p) {
            float v = osc.Next(440, kSampleRate);
            lo = std::min(lo, v), hi = std::max(hi, v);
            s = static_cast<int16_t>(v * 30000);
        }
        // Saw waves cross zero once per cycle going up and jump back down: count upward crossings.
        int up = 0;
        for (size_t i = 1; i < p.size(); ++i) up += p[i - 1] < 0 && p[i] >= 0;
        EXPECT_NEAR(up, 440, 1) << int(wave);
        // Band-limited edges round the saw's peaks off by about two samples' worth.
        EXPECT_NEAR(lo, -1, 0.03f) << int(wave);
        EXPECT_NEAR(hi, 1, 0.03f) << int(wave);
    }
    content::Envelope env(0.01f, 0.02f, 0.05f, 0.2f);
    EXPECT_EQ(env.At(-0.001f), 0);
    EXPECT_NEAR(env.At(0.005f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(env.At(0.02f), 1);
    EXPECT_NEAR(env.At(0.08f), std::exp(-1.0f), 1e-4f);
    EXPECT_LT(env.At(0.1999f), 0.01f);
    EXPECT_EQ(env.At(0.2f), 0);
}

TEST(SynthBuffer, SilenceStaysSilentAndLoopFoldNeedsRoom) {
    content::SynthBuffer b(0.1f);
    Pcm silent = b.ToPcm();
    EXPECT_EQ(silent.size(), size_t(kSampleRate / 10));
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](int16_t s) { return s == 0; }));
    b.FoldIntoLoop(0.08f, 0.05f);  // 0.13 s needed, 0.1 s there: left alone
    EXPECT_EQ(b.size(), kSampleRate / 10);
    b.FoldIntoLoop(0.06f, 0.04f);
    EXPECT_EQ(b.size(), std::lround(0.06 * kSampleRate));
}

}  // namespace
