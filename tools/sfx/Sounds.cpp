// Sound effect recipes: short, clean, normalised one-shots.
#include <algorithm>
#include <sstream>

#include "Recipes.hpp"

namespace sfx {

// Splits at commas and skips empty items, so "76,,83" gives two numbers and an empty text an empty
// list. An item that doesn't start with a number counts as 0.
std::vector<double> numberList(const std::string& text) {
    std::vector<double> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(std::strtod(item.c_str(), nullptr));
    return out;
}

namespace {

// The pitch moves both falling tones, the second about an octave higher and 4 ms late, but leaves
// the noise tick alone.
Buffer click(const Params& p) {
    Buffer b(static_cast<std::size_t>(kRate * 0.12));
    double hz = p.num("pitch", 1500);
    sweep(b, 0, hz, hz * 0.55, 0.06, 0.8, "triangle");
    sweep(b, 0.004, hz * 2.01, hz * 1.2, 0.03, 0.25);
    noiseBurst(b, 0, 0.012, 0.5, 1500, 9000, 3, 0.0005);
    return b;
}

// Each note is a bell doubled by a quieter pluck. The buffer allows 1.6 s beyond the last step for
// ringing: the two default notes take 0.24 + 1.6 = 1.84 s.
Buffer chime(const Params& p) {
    std::vector<double> notes = numberList(p.str("notes", "76,83"));
    double step = p.num("step", 0.12);
    Buffer b(static_cast<std::size_t>(kRate * (notes.size() * step + 1.6)));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        bell(b, i * step, midiToHz(notes[i]), 0.55, 0.5, 0, 2.0, 1.2);
        pluck(b, i * step, midiToHz(notes[i]), 0.4, 0.25, 0, 1.4);
    }
    reverb(b, 0.25);
    return b;
}

// All tones derive from one pitch: at 620 Hz the body falls to 341 Hz, with a pluck at 930 Hz and
// a faint bell at 1860 Hz above it.
Buffer tock(const Params& p) {
    Buffer b(static_cast<std::size_t>(kRate * 0.35));
    double hz = p.num("pitch", 620);
    sweep(b, 0, hz, hz * 0.55, 0.11, 0.9, "sine");
    pluck(b, 0, hz * 1.5, 0.06, 0.35, 0, 2.0);
    noiseBurst(b, 0, 0.018, 0.6, 800, 6000, 5, 0.0005);
    bell(b, 0.005, hz * 3.0, 0.08, 0.12, 0, 2.76, 1.0);
    reverb(b, 0.12, 0.4);
    return b;
}

// Two falls, the second lower and starting 20 ms before the first ends, so they join without a
// gap. At 620 Hz they run from 620 to 372 Hz and from 465 to about 260 Hz.
Buffer blipDown(const Params& p) {
    Buffer b(static_cast<std::size_t>(kRate * 0.4));
    double hz = p.num("pitch", 620);
    sweep(b, 0, hz, hz * 0.6, 0.12, 0.7, "triangle");
    sweep(b, 0.1, hz * 0.75, hz * 0.42, 0.16, 0.6, "triangle");
    reverb(b, 0.15, 0.4);
    return b;
}

Buffer arpeggio(const Params& p) {
    std::vector<double> notes = numberList(p.str("notes", "72,76,79,84"));
    double step = p.num("step", 0.065);
    Buffer b(static_cast<std::size_t>(kRate * (notes.size() * step + 1.4)));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Spreads the notes evenly from left to right: four notes sit at -0.4, -0.13, 0.13 and
        // 0.4. The lower bound of 1 avoids dividing by zero for a single note, which sits at -0.4.
        double pan = -0.4 + 0.8 * i / std::max<std::size_t>(1, notes.size() - 1);
        bell(b, i * step, midiToHz(notes[i]), 0.45, 0.45, pan, 3.0, 1.5);
        pluck(b, i * step, midiToHz(notes[i] + 12), 0.25, 0.18, pan, 1.8);
    }
    noiseBurst(b, 0, notes.size() * step + 0.2, 0.08, 5000, 12000, 9, 0.05);
    reverb(b, 0.35);
    return b;
}

Buffer whoosh(const Params& p) {
    double len = p.num("length", 0.45);
    Buffer b(static_cast<std::size_t>(kRate * (len + 0.5)));
    noiseBurst(b, 0, len, 0.9, 300, 800, 11, len * 0.45, 6000);
    // The tone climbs two octaves, starting at 35% of the length and ending at 95%; the bell
    // enters on the way, at 60%. All of it stretches with "length".
    sweep(b, len * 0.35, p.num("pitch", 300), p.num("pitch", 300) * 4, len * 0.6, 0.35, "triangle");
    bell(b, len * 0.6, 1320, 0.25, 0.2, 0.2, 1.5, 2.0);
    reverb(b, 0.2);
    return b;
}

// The pitch changes only the tom; the kick, the noise and the buzzing fall stay the same for every
// impact.
Buffer impact(const Params& p) {
    Buffer b(static_cast<std::size_t>(kRate * 0.8));
    double hz = p.num("pitch", 90);
    kick(b, 0, 1.0);
    tom(b, 0.0, hz * 1.6, 0.5);
    noiseBurst(b, 0, 0.22, 0.7, 150, 3500, 13, 0.001);
    sweep(b, 0.02, 900, 300, 0.15, 0.25, "soft-square");
    reverb(b, 0.2, 0.5);
    return b;
}

Buffer coins(const Params& p) {
    int count = static_cast<int>(p.num("count", 5));
    Buffer b(static_cast<std::size_t>(kRate * (count * 0.06 + 0.9)));
    Noise n(static_cast<std::uint32_t>(p.num("seed", 17)));
    for (int i = 0; i < count; ++i) {
        // Coins fall about 55 ms apart with a small random shift. The first may be shifted before
        // time 0, hence the clamps below. Time, frequency and pan are drawn in this order, and
        // changing it changes the sound of a given seed.
        double t = i * 0.055 + 0.01 * n.next();
        double f = 2100 + 500 * n.next();
        bell(b, std::max(0.0, t), f, 0.22, 0.35, 0.4 * n.next(), 1.41, 1.4);
        bell(b, std::max(0.0, t + 0.002), f * 1.5, 0.15, 0.15, 0, 1.41, 0.8);
    }
    reverb(b, 0.2, 0.5);
    return b;
}

// A long low rumble with a brighter burst half as long, 20 ms behind it. Filtering before the
// reverb keeps the tail dark as well.
Buffer explosion(const Params& p) {
    double len = p.num("length", 1.2);
    Buffer b(static_cast<std::size_t>(kRate * (len + 0.6)));
    kick(b, 0, 1.0);
    noiseBurst(b, 0, len, 1.0, 40, 2500, 19, 0.004, 300);
    noiseBurst(b, 0.02, len * 0.5, 0.5, 400, 6000, 23, 0.002, 1200);
    tom(b, 0, 60, 0.6);
    lowpass(b, 5000);
    reverb(b, 0.3, 0.7);
    return b;
}

Buffer magic(const Params& p) {
    double len = p.num("length", 0.9);
    Buffer b(static_cast<std::size_t>(kRate * (len + 1.2)));
    const int scale[5] = {0, 2, 4, 7, 9};
    double root = p.num("root", 79);
    Noise n(static_cast<std::uint32_t>(p.num("seed", 29)));
    int count = static_cast<int>(len / 0.05);
    for (int i = 0; i < count; ++i) {
        // Runs up five scale notes, then the same five an octave higher, and repeats. For i = 7
        // the offset is 4 + 12, so root 79 gives note 95.
        double note = root + scale[i % 5] + 12 * (i / 5 % 2);
        bell(b, i * 0.05, midiToHz(note), 0.3, 0.25 * (1 - 0.5 * i / count), 0.6 * n.next(), 2.0, 1.0);
    }
    noiseBurst(b, 0, len, 0.12, 4000, 12000, 31, len * 0.3);
    pad(b, 0, midiToHz(root - 12), len * 0.6, 0.3, 0, 0.1, 0.6);
    reverb(b, 0.4);
    return b;
}

Buffer roar(const Params& p) {
    double len = p.num("length", 1.6);
    Buffer b(static_cast<std::size_t>(kRate * (len + 0.8)));
    double hz = p.num("pitch", 85);
    Noise n(static_cast<std::uint32_t>(p.num("seed", 37)));
    long frames = static_cast<long>(len * kRate);
    double phase = 0, lp = 0;
    for (long i = 0; i < frames; ++i) {
        // t is the fraction of the sound already played, not seconds, so the envelope and the slow
        // pitch arch stretch with the length. The envelope rises over the first 15% and reaches
        // zero at the end.
        double t = static_cast<double>(i) / frames;
        double env = std::min(1.0, t / 0.15) * std::pow(1 - t, 1.3);
        double f = hz * (1 + 0.25 * std::sin(t * 3.1) + 0.04 * std::sin(i * 0.0021));
        // The frequency changes with every sample, so the phase is summed step by step; computing
        // it from the time alone would make the wave jump.
        phase += 2 * M_PI * f / kRate;
        double saw = 0;
        for (int k = 1; k <= 12; ++k) saw += std::sin(phase * k) / k;
        // The noise swells and fades at half the pitch, between 0.2 and 1 times its level, which
        // gives the growl.
        double rough = n.next() * (0.6 + 0.4 * std::sin(phase * 0.5));
        // A one-pole lowpass: each sample moves 8% of the way to the mix of tone and noise,
        // dulling its harsh top.
        lp += 0.08 * (saw * 0.6 + rough * 0.8 - lp);
        b.add(i, static_cast<float>(lp * env * 1.5));
    }
    reverb(b, 0.35, 0.8);
    return b;
}

Buffer fanfare(const Params& p) {
    std::vector<double> notes = numberList(p.str("notes", "67,72,76,79"));
    double step = p.num("step", 0.14);
    Buffer b(static_cast<std::size_t>(kRate * (notes.size() * step + 2.0)));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The last note is held for 0.9 s; the others fill 90% of their step, leaving a short gap
        // that makes each one a separate attack.
        double len = i + 1 == notes.size() ? 0.9 : step * 0.9;
        organ(b, i * step, midiToHz(notes[i]), len, 0.45, 0);
        organ(b, i * step, midiToHz(notes[i] - 12), len, 0.25, 0);
    }
    // The closing bell starts together with the last note, an octave above it: at 0.42 s for the
    // four default notes.
    bell(b, (notes.size() - 1) * step, midiToHz(notes.back() + 12), 0.8, 0.25, 0);
    reverb(b, 0.35);
    return b;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. A recipe can be found by name only if it is listed here, and the key may differ from the
// function's name, as "blip-down" does.
const std::map<std::string, SoundRecipe>& soundRecipes() {
    static const std::map<std::string, SoundRecipe> table = {
        {"click", click},       {"chime", chime},     {"tock", tock},       {"blip-down", blipDown},
        {"arpeggio", arpeggio}, {"whoosh", whoosh},   {"impact", impact},   {"coins", coins},
        {"explosion", explosion}, {"magic", magic},   {"roar", roar},       {"fanfare", fanfare},
        {"voice", voice},
        {"omen", omen},         {"spell", spell},     {"shimmer", shimmer}, {"harp", harp},
        {"menace", menace},     {"fire-loop", fireLoop},
        {"reel-loop", reelLoop}, {"bubbles", bubbles}, {"flip", flip}, {"laugh", laugh}, {"sad-horn", sadHorn},
        {"triumph", triumph},
        {"applause", applause},
    };
    return table;
}

}  // namespace sfx
