// Sound recipes of the story scene: the Dark Mentor's omen, the sorceress's spell, the moon's
// shimmer, the princess's harp, the minions' menace and the burning village's seamless fire loop.
#include <algorithm>
#include <cmath>

#include "Recipes.hpp"

namespace sfx {

// omen: root length — a deep minor swell with a far thunder under it.
Buffer omen(const Params& p) {
    const double len = p.num("length", 3.0), root = p.num("root", 38);
    Buffer b(static_cast<std::size_t>(kRate * (len + 2.0)));
    for (double n : {0.0, 3.0, 7.0, 12.0}) pad(b, 0, midiToHz(root + n), len, 0.28, n == 3 ? -0.4 : 0.3, len * 0.45, 1.6);
    bass(b, 0.05, midiToHz(root - 12), len * 0.8, 0.45);
    noiseBurst(b, 0.25, len * 0.9, 0.35, 30, 500, static_cast<std::uint32_t>(p.num("seed", 41)), len * 0.3, 120);
    tom(b, 0.3, 48, 0.5);
    tom(b, 1.2, 44, 0.35);
    reverb(b, 0.45, 0.9, 0.4);
    lowpass(b, 3500);
    return b;
}

// spell: root — dark bells falling around a whoosh of wind, over a low drone.
Buffer spell(const Params& p) {
    const double root = p.num("root", 62);
    Buffer b(static_cast<std::size_t>(kRate * 3.4));
    const double steps[] = {12, 10, 7, 6, 3, 0, -2, -5};
    Noise n(static_cast<std::uint32_t>(p.num("seed", 43)));
    for (int i = 0; i < 8; ++i) bell(b, 0.08 + i * 0.09, midiToHz(root + steps[i]), 0.7, 0.28, 0.7 * n.next(), 1.41, 1.6);
    noiseBurst(b, 0, 1.6, 0.3, 300, 4000, 47, 0.6, 900);
    pad(b, 0, midiToHz(root - 24), 1.8, 0.35, 0, 0.2, 1.2);
    pad(b, 0, midiToHz(root - 18), 1.8, 0.2, 0, 0.3, 1.2);
    reverb(b, 0.5, 0.85);
    return b;
}

// shimmer: root — a slow glittering rise of high bells with a soft pad (the moon appears).
Buffer shimmer(const Params& p) {
    const double root = p.num("root", 79);
    Buffer b(static_cast<std::size_t>(kRate * 4.5));
    const int scale[] = {0, 4, 7, 11, 14, 16, 19, 23};
    Noise n(static_cast<std::uint32_t>(p.num("seed", 45)));
    for (int i = 0; i < 16; ++i) {
        bell(b, i * 0.11, midiToHz(root + scale[i % 8] + (i >= 8 ? 12 : 0) - 12), 0.9, 0.18 * (1 - i / 24.0), 0.8 * n.next(), 2.0, 0.8);
    }
    pad(b, 0, midiToHz(root - 24), 2.5, 0.22, -0.2, 0.6, 1.5);
    pad(b, 0, midiToHz(root - 17), 2.5, 0.18, 0.2, 0.6, 1.5);
    noiseBurst(b, 0.2, 2.0, 0.06, 6000, 14000, 49, 0.8);
    reverb(b, 0.55, 0.9);
    return b;
}

// harp: root mode(major|minor) — a rising glissando and a warm chord (hope).
Buffer harp(const Params& p) {
    const double root = p.num("root", 67);
    const bool minor = p.str("mode", "major") == "minor";
    const int major[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24}, minr[] = {0, 2, 3, 7, 8, 12, 14, 15, 19, 20, 24};
    Buffer b(static_cast<std::size_t>(kRate * 4.0));
    for (int i = 0; i < 11; ++i) pluck(b, i * 0.055, midiToHz(root - 12 + (minor ? minr[i] : major[i])), 1.6, 0.32, -0.6 + i * 0.12, 1.2);
    for (double n : {0.0, minor ? 3.0 : 4.0, 7.0}) pad(b, 0.55, midiToHz(root + n - 12), 2.0, 0.16, 0, 0.4, 1.4);
    bell(b, 0.6, midiToHz(root + 12), 1.2, 0.15, 0.3, 2.0, 0.8);
    reverb(b, 0.45, 0.8);
    return b;
}

// menace: pitch — low growls and war drums (the minions gather).
Buffer menace(const Params& p) {
    const double hz = p.num("pitch", 70);
    Buffer b(static_cast<std::size_t>(kRate * 3.2));
    Noise n(static_cast<std::uint32_t>(p.num("seed", 51)));
    for (int v = 0; v < 3; ++v) {
        const double start = 0.1 + v * 0.35, f = hz * (1 + 0.18 * v);
        const long frames = static_cast<long>(1.4 * kRate);
        double phase = 0, lp = 0;
        for (long i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / frames;
            const double env = std::min(1.0, t / 0.2) * std::pow(1 - t, 1.5);
            phase += 2 * M_PI * f * (1 - 0.15 * t) / kRate;
            double saw = 0;
            for (int k = 1; k <= 10; ++k) saw += std::sin(phase * k) / k;
            lp += 0.06 * (saw * 0.6 + n.next() * 0.7 - lp);
            b.add(static_cast<long>(start * kRate) + i, static_cast<float>(lp * env * 1.2), v == 1 ? -0.5f : 0.4f);
        }
    }
    for (int i = 0; i < 4; ++i) tom(b, 0.05 + i * 0.5, 62 - i * 3, 0.7);
    kick(b, 0.05, 0.6);
    kick(b, 1.05, 0.5);
    reverb(b, 0.35, 0.8);
    lowpass(b, 4000);
    return b;
}

// fire-loop: length seed — a seamless loop of a fire: the roar of the flames, crackles and pops.
Buffer fireLoop(const Params& p) {
    const double len = p.num("length", 6.0);
    Buffer b(static_cast<std::size_t>(kRate * len), true);
    Noise n(static_cast<std::uint32_t>(p.num("seed", 53)));
    // The roar: brown-ish noise with a slow swell, circular so the loop has no seam.
    double lp = 0, lp2 = 0;
    const long frames = static_cast<long>(b.size());
    for (long pass = 0; pass < 2; ++pass) {  // the first pass settles the filters
        for (long i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / frames;
            const double swell = 0.75 + 0.25 * std::sin(2 * M_PI * t * 3) * std::sin(2 * M_PI * t * 2 + 1);
            lp += 0.02 * (n.next() - lp);
            lp2 += 0.15 * (n.next() - lp2);
            if (pass == 1) b.add(i, static_cast<float>((lp * 2.2 + lp2 * 0.25) * swell * 0.9), static_cast<float>(0.3 * std::sin(2 * M_PI * t)));
        }
    }
    // Crackles and pops at random moments (wrapping around the loop's end).
    for (int i = 0; i < static_cast<int>(len * 14); ++i) {
        const double at = (n.next() * 0.5 + 0.5) * len;
        noiseBurst(b, at, 0.004 + 0.012 * (n.next() * 0.5 + 0.5), 0.5 + 0.4 * n.next(), 1500, 9000,
                   static_cast<std::uint32_t>(60 + i), 0.0005);
    }
    for (int i = 0; i < static_cast<int>(len * 2); ++i) {
        const double at = (n.next() * 0.5 + 0.5) * len;
        noiseBurst(b, at, 0.05, 0.6, 200, 3000, static_cast<std::uint32_t>(200 + i), 0.001);
    }
    reverb(b, 0.2, 0.5);
    return b;
}

}  // namespace sfx
