// Sound recipes of the hero powers' screens: the award's triumphant jingle.
#include <cmath>

#include "Recipes.hpp"

namespace sfx {

// triumph: root length — a harp sweep, a brass call rising through the chord, a held major chord
// with bells sparkling over it, and a soft drum roll underneath (a new magical power).
Buffer triumph(const Params& p) {
    const double root = p.num("root", 60), len = p.num("length", 4.5);
    Buffer b(static_cast<std::size_t>(kRate * (len + 2.0)));
    const int sweep[] = {0, 4, 7, 12, 16, 19, 24, 28, 31};
    for (int i = 0; i < 9; ++i) pluck(b, i * 0.045, midiToHz(root + sweep[i]), 1.4, 0.26, -0.6 + i * 0.15, 1.3);
    const double call[] = {7, 12, 16, 19};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.45 + i * 0.22, length = i == 3 ? len - 1.6 : 0.2;
        organ(b, at, midiToHz(root + call[i]), length, 0.3, 0.1);
        organ(b, at, midiToHz(root + call[i] - 12), length, 0.18, -0.1);
    }
    for (double n : {0.0, 4.0, 7.0, 12.0}) pad(b, 1.1, midiToHz(root + n - 12), len - 1.4, 0.14, n == 4 ? -0.3 : 0.3, 0.3, 1.4);
    bass(b, 1.1, midiToHz(root - 24), len - 1.8, 0.35);
    Noise n(static_cast<std::uint32_t>(p.num("seed", 61)));
    for (int i = 0; i < 12; ++i) {
        const int steps[] = {24, 28, 31, 36};
        bell(b, 1.2 + i * 0.2, midiToHz(root + steps[i % 4]), 0.9, 0.1 * (1 - i / 16.0), 0.8 * n.next(), 2.0, 0.8);
    }
    for (int i = 0; i < 10; ++i) tom(b, 0.3 + i * 0.05, 90, 0.06 + i * 0.015);
    tom(b, 1.1, 70, 0.35);
    reverb(b, 0.4, 0.85);
    return b;
}

}  // namespace sfx
