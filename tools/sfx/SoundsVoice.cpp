// A sung exclamation: a small choir of formant voices singing a few syllables (the board's
// congratulation voices), with a consonant burst at each syllable and a sparkle on top.
//   voice syllables=g:e,a:t pitch=67 steps=0,5 length=0.7 voices=3 sparkle=0.3 seed=41
// A syllable is "<consonant>:<vowel>" (consonant one of - g d s t b p h, vowel one of a e i o u);
// steps are the semitones of each syllable above pitch (the last step holds).
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "Recipes.hpp"

namespace sfx {

namespace {

struct Formants {
    std::array<double, 3> hz;
    std::array<double, 3> gain;
};

Formants vowelFormants(char v) {
    switch (v) {
        case 'a': return {{800, 1200, 2600}, {1.0, 0.55, 0.25}};
        case 'e': return {{480, 1900, 2600}, {1.0, 0.45, 0.3}};
        case 'i': return {{300, 2300, 3000}, {1.0, 0.35, 0.28}};
        case 'o': return {{500, 850, 2500}, {1.0, 0.5, 0.18}};
        default: return {{340, 750, 2400}, {1.0, 0.35, 0.12}};  // u
    }
}

// A two-pole resonator (band pass) whose centre may change every sample.
class Resonator {
public:
    double step(double in, double hz, double bandwidth) {
        const double r = std::exp(-M_PI * bandwidth / kRate);
        const double c = 2 * r * std::cos(2 * M_PI * hz / kRate);
        const double out = (1 - r) * in + c * y1_ - r * r * y2_;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    double y1_ = 0, y2_ = 0;
};

struct Syllable {
    char consonant = '-';
    char vowel = 'a';
};

std::vector<Syllable> syllables(const std::string& text) {
    std::vector<Syllable> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        Syllable s;
        const auto colon = item.find(':');
        if (colon == std::string::npos) {
            if (!item.empty()) s.vowel = item.back();
        } else {
            if (colon > 0) s.consonant = item[0];
            if (colon + 1 < item.size()) s.vowel = item[colon + 1];
        }
        out.push_back(s);
    }
    if (out.empty()) out.push_back(Syllable{});
    return out;
}

// The consonant at a syllable start: a short noise burst shaped like the sound.
void consonant(Buffer& b, double start, char c, std::uint32_t seed) {
    switch (c) {
        case 's': noiseBurst(b, start, 0.09, 0.35, 4500, 11000, seed, 0.01); break;
        case 't': noiseBurst(b, start, 0.03, 0.45, 3000, 9000, seed, 0.001); break;
        case 'p': noiseBurst(b, start, 0.025, 0.4, 300, 2500, seed, 0.001); break;
        case 'h': noiseBurst(b, start, 0.07, 0.2, 800, 4000, seed, 0.02); break;
        case 'g': noiseBurst(b, start, 0.03, 0.45, 700, 2500, seed, 0.001); break;
        case 'd': noiseBurst(b, start, 0.025, 0.45, 1500, 4500, seed, 0.001); break;
        case 'b': noiseBurst(b, start, 0.02, 0.35, 150, 1200, seed, 0.001); break;
        default: break;
    }
}

}  // namespace

Buffer voice(const Params& p) {
    const std::vector<Syllable> sy = syllables(p.str("syllables", "g:e,a:t"));
    std::vector<double> steps = numberList(p.str("steps", "0"));
    if (steps.empty()) steps.push_back(0);
    const double length = std::max(0.2, p.num("length", 0.7));
    const double root = p.num("pitch", 67);
    const int voices = std::clamp(static_cast<int>(p.num("voices", 3)), 1, 6);
    const double sparkle = p.num("sparkle", 0.3);
    const auto seed = static_cast<std::uint32_t>(p.num("seed", 41));
    Buffer b(static_cast<std::size_t>(kRate * (length + 1.4)));

    const double syllableLength = length / static_cast<double>(sy.size());
    const long frames = static_cast<long>(length * kRate);
    Noise jitter(seed);
    for (int v = 0; v < voices; ++v) {
        // Each voice a little apart in pitch, timing and place: a small, bright choir.
        const double detune = v == 0 ? 0 : (v % 2 ? 1 : -1) * (0.08 + 0.05 * v);
        const double octave = v == 2 ? -12 : 0;
        const double pan = voices == 1 ? 0 : -0.5 + static_cast<double>(v) / (voices - 1);
        const long delay = static_cast<long>(kRate * 0.008 * v);
        std::array<Resonator, 3> formant;
        double phase = 0;
        for (long i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double pos = t / syllableLength;
            const std::size_t k = std::min(sy.size() - 1, static_cast<std::size_t>(pos));
            const double within = pos - static_cast<double>(k);
            // Vowels glide into each other over the first quarter of a syllable.
            const Formants now = vowelFormants(sy[k].vowel);
            const Formants before = vowelFormants(sy[k == 0 ? 0 : k - 1].vowel);
            const double glide = std::min(1.0, within / 0.25);
            const double step = steps[std::min(k, steps.size() - 1)];
            const double prevStep = steps[std::min(k == 0 ? 0 : k - 1, steps.size() - 1)];
            const double note = root + octave + detune + prevStep + (step - prevStep) * std::min(1.0, within / 0.15);
            const double vibrato = 0.18 * std::sin(2 * M_PI * 5.5 * t + v) * std::min(1.0, t / 0.25);
            const double hz = midiToHz(note + vibrato);
            phase += hz / kRate;
            phase -= std::floor(phase);
            // A soft glottal pulse: a sawtooth rounded by a few harmonics.
            double source = 0;
            for (int h = 1; h <= 24 && h * hz < 9000; ++h) source += std::sin(2 * M_PI * phase * h) / h;
            source += 0.04 * jitter.next();
            double out = 0;
            for (int f = 0; f < 3; ++f) {
                const double fz = before.hz[f] + (now.hz[f] - before.hz[f]) * glide;
                const double g = before.gain[f] + (now.gain[f] - before.gain[f]) * glide;
                out += g * formant[f].step(source, fz, 60 + 40 * f);
            }
            // Syllable envelope: a quick rise, a held body and a dip before the next syllable.
            const double rise = std::min(1.0, within / 0.08);
            const double dip = k + 1 < sy.size() ? std::min(1.0, (1 - within) / 0.12) * 0.5 + 0.5 : 1.0;
            const double tail = std::min(1.0, (length - t) / 0.18);
            const double env = rise * dip * std::max(0.0, tail) * (v == 0 ? 1.0 : 0.55);
            b.add(i + delay, static_cast<float>(out * env * 6.0), static_cast<float>(pan * 0.6));
        }
    }
    for (std::size_t k = 0; k < sy.size(); ++k) consonant(b, k * syllableLength, sy[k].consonant, seed + 7 * k);
    if (sparkle > 0) {
        const int scale[5] = {0, 4, 7, 12, 16};
        for (int i = 0; i < 8; ++i) {
            const double note = root + 24 + steps.back() + scale[i % 5];
            bell(b, length * 0.55 + i * 0.045, midiToHz(note), 0.35, sparkle * (1 - i / 10.0), -0.6 + 0.15 * i, 2.0, 1.0);
        }
    }
    reverb(b, 0.3, 0.7);
    return b;
}

}  // namespace sfx
