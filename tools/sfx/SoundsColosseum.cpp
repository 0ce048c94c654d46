// Sound recipes of the colosseum and the endings: a crowd's applause with cheers.
#include <algorithm>
#include <cmath>

#include "Recipes.hpp"

namespace sfx {

namespace {

// One pair of hands: a short, bright noise crack (two quick reflections of the palms), placed in
// the stereo field.
void handClap(Buffer& b, double start, double gain, double pan, std::uint32_t seed, double tone) {
    Noise n(seed);
    const long s0 = static_cast<long>(start * kRate);
    const long frames = static_cast<long>((0.035 + 0.02 * tone) * kRate);
    double lp = 0, hp = 0, prev = 0;
    const double a = 1 - std::exp(-2 * M_PI * (2500 + 2500 * tone) / kRate);
    const double ahp = std::exp(-2 * M_PI * (700 + 500 * tone) / kRate);
    for (long i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frames;
        lp += a * (n.next() - lp);
        hp = ahp * (hp + lp - prev);
        prev = lp;
        // A sharp crack and a second, softer one 4 ms later.
        const double e = std::exp(-t * 9) + (i > kRate * 0.004 ? 0.45 * std::exp(-(t - 0.12) * 11) : 0);
        b.add(s0 + i, static_cast<float>(hp * e * gain * 3), static_cast<float>(pan));
    }
}

// A cheer: a voiced "whoo" gliding up and falling, with breath.
void cheer(Buffer& b, double start, double length, double hz, double gain, double pan, std::uint32_t seed) {
    Noise n(seed);
    const long s0 = static_cast<long>(start * kRate), frames = static_cast<long>(length * kRate);
    double phase = 0, breath = 0;
    for (long i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frames;
        const double f = hz * (1 + 0.45 * std::sin(M_PI * std::min(1.0, t * 1.6)) - 0.2 * t) *
                         (1 + 0.012 * std::sin(2 * M_PI * 5.5 * i / kRate));
        phase += 2 * M_PI * f / kRate;
        const double voice = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
        breath += 0.08 * (n.next() - breath);
        const double e = std::sin(M_PI * t) * std::min(1.0, t * 8);
        b.add(s0 + i, static_cast<float>((voice * 0.8 + breath * 1.5) * e * gain), static_cast<float>(pan));
    }
}

}  // namespace

// applause: length people cheers seed — a crowd breaking into applause: the clapping swells in
// for a second, holds, and dies away, hands at their own pace all over the stereo field, with a
// few cheers rising over it.
Buffer applause(const Params& p) {
    const double len = p.num("length", 5.5);
    const int people = static_cast<int>(p.num("people", 60));
    Buffer b(static_cast<std::size_t>(kRate * (len + 1.0)));
    Noise rng(static_cast<std::uint32_t>(p.num("seed", 71)));
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (rng.next() * 0.5 + 0.5); };
    for (int person = 0; person < people; ++person) {
        const double rate = uniform(3.2, 5.8), pan = uniform(-0.9, 0.9), tone = uniform(0, 1);
        const double gain = uniform(0.25, 0.6) / std::sqrt(people / 20.0);
        double t = uniform(0, 0.9);  // everyone starts within the first second
        const double stop = len - uniform(0, 1.6);
        while (t < stop) {
            // The swell in, and the dying away as hands tire.
            const double env = std::min(1.0, t / 0.8) * std::clamp((stop - t) / 1.2, 0.0, 1.0);
            handClap(b, t, gain * env * uniform(0.7, 1.0), pan, static_cast<std::uint32_t>(person * 977 + t * 1000), tone);
            t += 1.0 / rate * uniform(0.85, 1.15);
        }
    }
    const int cheers = static_cast<int>(p.num("cheers", 5));
    for (int i = 0; i < cheers; ++i)
        cheer(b, uniform(0.3, len * 0.6), uniform(0.6, 1.1), uniform(380, 620), 0.12, uniform(-0.7, 0.7), 300 + i);
    reverb(b, 0.3, 0.8);
    lowpass(b, 9000);
    return b;
}

}  // namespace sfx
