// Sound recipes of the challenges: the reels' seamless loop, bubbles, a card flip, a goblin's
// laugh and a sad horn.
#include <algorithm>
#include <cmath>

#include "Recipes.hpp"

namespace sfx {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

// reel-loop: a slot machine's reels, rendered as a seamless loop. Each step of the reels ticks
// (step seconds apart), a low whirr runs under them and a little twinkle climbs every eight steps.
// The loop lasts steps x step seconds; every tone completes whole cycles in it.
Buffer reelLoop(const Params& p) {
    const double step = p.num("step", 0.07);
    const int steps = static_cast<int>(p.num("steps", 24));
    const long stepFrames = std::lround(step * kRate);
    const long frames = stepFrames * steps;
    const double seconds = static_cast<double>(frames) / kRate;
    Buffer b(static_cast<std::size_t>(frames), true);
    // The whirr: a few partials, each a whole number of cycles per loop, with a slow wobble.
    const double base = std::round(p.num("hum", 110) * seconds) / seconds;
    for (long i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double wobble = 0.6 + 0.4 * std::sin(kTwoPi * t / seconds * 2);
        double v = 0.05 * std::sin(kTwoPi * base * t) + 0.025 * std::sin(kTwoPi * base * 2 * t) +
                   0.012 * std::sin(kTwoPi * base * 3 * t);
        b.add(i, static_cast<float>(v * wobble));
    }
    Noise n(static_cast<std::uint32_t>(p.num("seed", 41)));
    const double tick = p.num("pitch", 1800);
    for (int s = 0; s < steps; ++s) {
        double at = s * step;
        bool accent = s % 4 == 0;
        noiseBurst(b, at, 0.018, accent ? 0.5 : 0.32, 1500, 7000, 100 + static_cast<std::uint32_t>(s), 0.0005);
        sweep(b, at, tick * (accent ? 1.0 : 1.25), tick * 0.7, 0.025, accent ? 0.22 : 0.14, "triangle",
              0.3 * n.next());
    }
    // The twinkle: a rising figure of bells, one every eight steps.
    const double notes[] = {84, 88, 91, 96};
    for (int s = 0; s < steps; s += 8)
        for (int k = 0; k < 4; ++k) bell(b, (s + k) * step, midiToHz(notes[k] + (s / 8 % 2) * 2), 0.18, 0.08, -0.3 + 0.2 * k, 2.0, 1.0);
    reverb(b, 0.18, 0.5);
    return b;
}

// bubbles: bubbles rising and popping, each a quick upward glide.
Buffer bubbles(const Params& p) {
    const int count = static_cast<int>(p.num("count", 9));
    const double length = p.num("length", 0.6);
    Buffer b(static_cast<std::size_t>(kRate * (length + 0.6)));
    Noise n(static_cast<std::uint32_t>(p.num("seed", 43)));
    for (int i = 0; i < count; ++i) {
        double at = length * i / count + 0.03 * (n.next() + 1);
        double f0 = 380 + 260 * (n.next() + 1);
        sweep(b, at, f0, f0 * 2.6, 0.05, 0.5, "sine", 0.6 * n.next());
        noiseBurst(b, at + 0.045, 0.01, 0.12, 2000, 6000, 200 + static_cast<std::uint32_t>(i), 0.0005);
    }
    reverb(b, 0.25, 0.5);
    return b;
}

// flip: a playing card turned over: a paper swish and a soft snap.
Buffer flip(const Params& p) {
    Buffer b(static_cast<std::size_t>(kRate * 0.35));
    noiseBurst(b, 0, 0.08, 0.55, 1200, 5000, 47, 0.02, 3500);
    const double hz = p.num("pitch", 700);
    sweep(b, 0.07, hz, hz * 0.6, 0.05, 0.5, "triangle");
    noiseBurst(b, 0.07, 0.012, 0.6, 2500, 9000, 53, 0.0005);
    reverb(b, 0.12, 0.4);
    return b;
}

// laugh: a greedy little goblin's "heh-heh-heh": buzzy syllables shaped by two formants, each a
// little lower than the one before.
Buffer laugh(const Params& p) {
    const int syllables = static_cast<int>(p.num("count", 5));
    const double pitch = p.num("pitch", 310);
    const double gap = p.num("gap", 0.14);
    Buffer b(static_cast<std::size_t>(kRate * (syllables * gap + 0.6)));
    Noise n(static_cast<std::uint32_t>(p.num("seed", 59)));
    const double f1 = 560, f2 = 1900;
    for (int s = 0; s < syllables; ++s) {
        const double at = s * gap + (s == 0 ? 0 : 0.01 * n.next());
        const double len = gap * 0.72;
        const double f0 = pitch * (1.12 - 0.045 * s);
        const long s0 = std::lround(at * kRate), count = std::lround(len * kRate);
        double phase = 0;
        for (long i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / kRate;
            double env = std::min(1.0, t / 0.012) * std::pow(1 - t / len, 1.6);
            double f = f0 * (1 + 0.06 * std::sin(kTwoPi * 7 * t)) * (1 - 0.12 * t / len);
            phase += kTwoPi * f / kRate;
            double v = 0;
            for (int k = 1; k <= 24; ++k) {
                double hk = f * k;
                if (hk > 9000) break;
                double w = std::exp(-std::pow((hk - f1) / 260, 2)) + 0.6 * std::exp(-std::pow((hk - f2) / 420, 2)) + 0.04;
                v += w * std::sin(phase * k) / std::sqrt(k);
            }
            b.add(s0 + i, static_cast<float>(v * env * 0.25));
        }
        noiseBurst(b, at, 0.03, 0.25, 1500, 6000, 300 + static_cast<std::uint32_t>(s), 0.002);
    }
    reverb(b, 0.2, 0.45);
    return b;
}

// sad-horn: the "wah wah wah waah" of a game lost: a muted brassy tone stepping down, the last
// note long and wavering.
Buffer sadHorn(const Params& p) {
    std::vector<double> notes = numberList(p.str("notes", "67,66,65,64"));
    const double step = p.num("step", 0.32);
    Buffer b(static_cast<std::size_t>(kRate * (notes.size() * step + 1.6)));
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const bool last = n + 1 == notes.size();
        const double len = last ? 1.1 : step * 0.85;
        const long s0 = std::lround(n * step * kRate), count = std::lround(len * kRate);
        const double hz = midiToHz(notes[n]);
        double phase = 0;
        for (long i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / kRate;
            double env = std::min(1.0, t / 0.04) * (last ? std::pow(1 - t / len, 1.2) : std::pow(1 - t / len, 0.6));
            double vib = last ? 0.025 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3) : 0;
            double bend = last ? 1 - 0.03 * t / len : 1;
            phase += kTwoPi * hz * (1 + vib) * bend / kRate;
            // The mute: the partials fade in and out as the "wah" opens and closes.
            double open = 0.35 + 0.65 * std::sin(std::min(1.0, t / (len * 0.6)) * 3.14159);
            double v = 0;
            for (int k = 1; k <= 10; ++k) v += std::sin(phase * k) * std::pow(open, k * 0.5) / k;
            b.add(s0 + i, static_cast<float>(v * env * 0.35));
        }
    }
    lowpass(b, 3500);
    reverb(b, 0.25, 0.5);
    return b;
}

}  // namespace sfx
