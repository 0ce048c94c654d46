// The music composer: a chord progression in a mode, voiced by pads, arpeggios, a bass line, a
// seeded melody and a drum pattern chosen by style. Everything is rendered into a circular buffer.
#include <algorithm>
#include <cmath>

#include "Recipes.hpp"

namespace sfx {

namespace {

// Semitone offsets of the seven scale notes. Each list needs exactly seven entries because
// degreeNote indexes it with 0 to 6. Any name not listed, "major" included, gets the major scale.
std::vector<int> modeSteps(const std::string& mode) {
    if (mode == "minor") return {0, 2, 3, 5, 7, 8, 10};
    if (mode == "dorian") return {0, 2, 3, 5, 7, 9, 10};
    if (mode == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
    if (mode == "lydian") return {0, 2, 4, 6, 7, 9, 11};
    return {0, 2, 4, 5, 7, 9, 11};
}

// Scale note of a degree (0-based, may exceed 6) as a semitone offset from the root.
int degreeNote(const std::vector<int>& steps, int degree) {
    // Rounds the octave down for negative degrees too, so d stays within 0 to 6. Degree -1 gives
    // octave -1 and d 6, which in major is 11 - 12 = -1, the semitone just below the root.
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - octave * 7;
    return steps[d] + 12 * octave;
}

// The defaults are a complete style of their own. The strings are compared literally in
// composeMusic, where an unknown lead plays as a bell, an unknown arp as a pluck and an unknown
// bass pattern as "half".
struct Style {
    std::string lead = "bell";       // bell | pluck | organ | none
    std::string arp = "pluck";       // pluck | bell | none
    std::string drums = "soft";      // none | soft | battle | bonus
    std::string bassPattern = "half";  // half | eighths | bounce | whole
    double padGain = 0.22, arpGain = 0.16, leadGain = 0.3, bassGain = 0.4, drumGain = 0.5;
    double reverbMix = 0.3;
    int arpDivision = 2;  // notes per beat
};

// Each branch overrides only what differs from the defaults, so "bright" keeps the default bass
// gain. A name without a branch, such as "calm", gets the defaults unchanged.
Style styleOf(const std::string& name) {
    Style s;
    if (name == "battle") {
        s.lead = "organ"; s.arp = "pluck"; s.drums = "battle"; s.bassPattern = "eighths";
        s.padGain = 0.18; s.arpGain = 0.14; s.leadGain = 0.22; s.bassGain = 0.45; s.drumGain = 0.7; s.reverbMix = 0.22;
    } else if (name == "bonus") {
        s.lead = "pluck"; s.arp = "bell"; s.drums = "bonus"; s.bassPattern = "bounce";
        s.padGain = 0.14; s.arpGain = 0.1; s.leadGain = 0.3; s.bassGain = 0.42; s.drumGain = 0.55; s.reverbMix = 0.2;
    } else if (name == "dream") {
        s.lead = "bell"; s.arp = "bell"; s.drums = "none"; s.bassPattern = "whole";
        s.padGain = 0.28; s.arpGain = 0.1; s.leadGain = 0.24; s.bassGain = 0.3; s.reverbMix = 0.45; s.arpDivision = 1;
    } else if (name == "story") {
        s.lead = "pluck"; s.arp = "pluck"; s.drums = "none"; s.bassPattern = "whole";
        s.padGain = 0.3; s.arpGain = 0.12; s.leadGain = 0.3; s.bassGain = 0.3; s.reverbMix = 0.4;
    } else if (name == "bright") {
        s.lead = "bell"; s.arp = "pluck"; s.drums = "soft"; s.bassPattern = "half";
        s.padGain = 0.18; s.arpGain = 0.17; s.leadGain = 0.26; s.reverbMix = 0.3;
    }
    return s;
}

}  // namespace

// Lays chords, bass and arpeggio down chord by chord, then the melody and the drums over the whole
// loop, all adding into one buffer. Times are in seconds from the start of the loop. The seed
// shapes only the motif, so equal parameters give the same tune.
Buffer composeMusic(const Params& p) {
    const double bpm = p.num("bpm", 96);
    const int bars = static_cast<int>(p.num("bars", 16));
    const int beatsPerBar = static_cast<int>(p.num("beats", 4));
    const int root = static_cast<int>(p.num("root", 60));
    const std::vector<int> steps = modeSteps(p.str("mode", "major"));
    std::vector<double> prog = numberList(p.str("prog", "1,5,6,4"));
    // Keeps the modulo by prog.size() below from dividing by zero.
    if (prog.empty()) prog = {1};
    const double barsPerChord = p.num("barsPerChord", 1);
    Style st = styleOf(p.str("style", "calm"));
    Noise rnd(static_cast<std::uint32_t>(p.num("seed", 1)));

    const double beat = 60.0 / bpm;
    const double barLen = beat * beatsPerBar;
    const double total = barLen * bars;
    // With the defaults a beat lasts 0.625 s and a bar 2.5 s, so 16 bars make a loop of 40 s.
    Buffer b(static_cast<std::size_t>(std::lround(total * kRate)), true);

    // A two-bar melodic motif (scale degrees relative to the chord root, with rests as -99).
    const int motifSlots = beatsPerBar * 2 * 2;  // eighth notes over two bars
    std::vector<int> motif(static_cast<std::size_t>(motifSlots), -99);
    int deg = 4;
    for (int i = 0; i < motifSlots; ++i) {
        // Every fourth eighth note, so every two beats, always sounds and goes back to a chord
        // tone, which keeps the wandering notes between them close to the harmony.
        bool strong = i % 4 == 0;
        double r = (rnd.next() + 1) / 2;
        // A weak slot sounds when r is below 0.45: under 0.22 the line steps down one degree,
        // otherwise up one. When it rests, deg is kept and the walk resumes from there.
        if (strong || r < 0.45) {
            // The draw is scaled to 0 to 3 and cut to a whole number; the modulo folds a 3 back to
            // 0. A draw of 0.5 gives 2.25, then 2, then degree 4.
            if (strong) deg = (static_cast<int>((rnd.next() + 1) * 1.5) % 3) * 2;  // chord tone 0, 2 or 4
            else deg += (r < 0.22 ? -1 : 1);
            deg = std::clamp(deg, -2, 9);
            motif[static_cast<std::size_t>(i)] = deg;
        }
    }
    // No new note starts in the last beat of the motif, which separates one phrase from the next.
    // The last sounding note is still held through these slots.
    motif[static_cast<std::size_t>(motifSlots - 1)] = -99;
    motif[static_cast<std::size_t>(motifSlots - 2)] = -99;

    // Rounds up so that trailing bars get a chord too: 16 bars at 3 bars per chord give 6 chords,
    // the last starting with the sixteenth bar.
    int chordCount = static_cast<int>(std::ceil(bars / barsPerChord));
    for (int c = 0; c < chordCount; ++c) {
        // The progression is written from 1 but degreeNote counts from 0, so "1,5,6,4" becomes 0,
        // 4, 5, 3. It starts again when the chords outnumber its entries.
        int degree = static_cast<int>(prog[static_cast<std::size_t>(c) % prog.size()]) - 1;
        double t0 = c * barsPerChord * barLen;
        double len = barsPerChord * barLen;
        // Stacking every other scale note lets the mode decide whether the chord is major or
        // minor. Degree 4 in major on root 60 gives 67, 71, 74 and the seventh 77.
        int chordRoot = root + degreeNote(steps, degree);
        int third = root + degreeNote(steps, degree + 2);
        int fifth = root + degreeNote(steps, degree + 4);
        int seventh = root + degreeNote(steps, degree + 6);
        // Pad: close voicing around middle C.
        for (int n : {chordRoot, third, fifth}) {
            // The range 55 to 67 is wider than an octave, so octave shifts always land inside it.
            // The chord 67, 71, 74 becomes 67, 59, 62, which keeps successive pads close together.
            int note = n;
            while (note > 67) note -= 12;
            while (note < 55) note += 12;
            pad(b, t0, midiToHz(note), len, st.padGain, 0, std::min(0.6, len * 0.3), std::min(1.0, len * 0.4));
        }
        // Bass.
        int bassNote = chordRoot;
        while (bassNote > 47) bassNote -= 12;
        while (bassNote < 36) bassNote += 12;
        int beatsInChord = static_cast<int>(barsPerChord * beatsPerBar);
        // Two notes per beat, with the seventh of each eight jumping up an octave.
        if (st.bassPattern == "eighths") {
            for (int i = 0; i < beatsInChord * 2; ++i)
                bass(b, t0 + i * beat / 2, midiToHz(bassNote + (i % 8 == 6 ? 12 : 0)), beat * 0.42, st.bassGain);
        } else if (st.bassPattern == "bounce") {
            for (int i = 0; i < beatsInChord; ++i)
                bass(b, t0 + i * beat, midiToHz(bassNote + (i % 2 ? 12 : 0)), beat * 0.5, st.bassGain);
        } else if (st.bassPattern == "whole") {
            bass(b, t0, midiToHz(bassNote), len * 0.95, st.bassGain);
        } else {
            // One note every two beats, alternating root and fifth. The fifth is brought down by
            // whole octaves to sit just above the bass note: for fifth 74 and bass 43, 31 / 12 is
            // 2, giving 50.
            for (int i = 0; i < beatsInChord; i += 2)
                bass(b, t0 + i * beat, midiToHz(i % 4 == 2 ? fifth - 12 * ((fifth - bassNote) / 12) : bassNote), beat * 1.8, st.bassGain);
        }
        // Arpeggio over the chord tones.
        if (st.arp != "none") {
            // Six tones, each folded separately into 64 to 88, so two may coincide: on a C major
            // chord from root 60, fifth + 24 is 91 and drops to 79, the same as fifth + 12.
            std::vector<int> tones = {chordRoot + 12, third + 12, fifth + 12, seventh + 12, fifth + 24, third + 24};
            for (int& n : tones) {
                while (n > 88) n -= 12;
                while (n < 64) n += 12;
            }
            int slots = beatsInChord * st.arpDivision;
            // An eight-note figure of indices into tones, rising, falling back and ending on the
            // high third. The count restarts with each chord.
            const int order[8] = {0, 1, 2, 4, 3, 2, 1, 5};
            for (int i = 0; i < slots; ++i) {
                int n = tones[static_cast<std::size_t>(order[i % 8]) % tones.size()];
                double t = t0 + i * beat / st.arpDivision;
                double pan = (i % 2 ? 0.35 : -0.35);
                if (st.arp == "bell") bell(b, t, midiToHz(n), 0.5, st.arpGain * 0.8, pan, 2.0, 1.0);
                else pluck(b, t, midiToHz(n), 0.45, st.arpGain, pan, 1.2);
            }
        }
    }

    // Melody: the motif over every two bars, fitted to the chord of each bar; every fourth phrase rests.
    if (st.lead != "none") {
        for (int bar = 0; bar < bars; bar += 2) {
            if ((bar / 2) % 4 == 3) continue;
            for (int i = 0; i < motifSlots; ++i) {
                int m = motif[static_cast<std::size_t>(i)];
                if (m == -99) continue;
                // The motif spans two bars, so in 4/4 slots 8 to 15 belong to the second one and
                // follow that bar's chord. With an odd number of bars the last motif is cut at the
                // end of the loop.
                int barHere = bar + i / (beatsPerBar * 2);
                if (barHere >= bars) continue;
                int c = static_cast<int>(barHere / barsPerChord);
                int degree = static_cast<int>(prog[static_cast<std::size_t>(c) % prog.size()]) - 1;
                // Variation: the second half of the loop lifts the phrase by a third.
                int lift = (bar >= bars / 2 && (bar / 2) % 2 == 1) ? 2 : 0;
                // The lift applies to every other phrase of the second half. In 16 bars that is
                // the phrase at bar 10, counted from 0, since the one at bar 14 rests.
                int note = root + 12 + degreeNote(steps, degree + m + lift);
                while (note > 86) note -= 12;
                while (note < 65) note += 12;
                double t = bar * barLen + i * beat / 2;
                // Hold until the next note of the motif.
                int j = i + 1;
                while (j < motifSlots && motif[static_cast<std::size_t>(j)] == -99) ++j;
                // An organ note stops a little early so that repeated notes stay separate, while
                // plucks and bells have a minimum length so that short ones can still ring.
                double len = (j - i) * beat / 2;
                if (st.lead == "organ") organ(b, t, midiToHz(note), len * 0.9, st.leadGain, 0.1);
                else if (st.lead == "pluck") pluck(b, t, midiToHz(note), std::max(0.3, len), st.leadGain, 0.1, 1.3);
                else bell(b, t, midiToHz(note), std::max(0.5, len * 1.2), st.leadGain, 0.1, 2.0, 1.2);
            }
        }
    }

    // Drums.
    int totalBeats = bars * beatsPerBar;
    // Counted separately from the "seed" parameter, so a new melody leaves the drum noise as it
    // was. Each shaker and clap takes the next value, so hits don't repeat the same noise.
    std::uint32_t seed = 101;
    for (int i = 0; i < totalBeats; ++i) {
        double t = i * beat;
        int inBar = i % beatsPerBar;
        if (st.drums == "soft") {
            shaker(b, t + beat / 2, st.drumGain * 0.25, seed++, 0.3);
            if (inBar == 0) kick(b, t, st.drumGain * 0.35);
        } else if (st.drums == "battle") {
            if (inBar == 0 || inBar == 2) kick(b, t, st.drumGain);
            if (inBar == 1 || inBar == 3) tom(b, t, 140, st.drumGain * 0.5, -0.2);
            shaker(b, t, st.drumGain * 0.25, seed++, 0.3);
            shaker(b, t + beat / 2, st.drumGain * 0.35, seed++, 0.3);
            // A fill on the last beat of every four bars, beat 15 of each 16 in 4/4: three toms
            // falling in pitch and moving across the stereo field.
            if (i % (beatsPerBar * 4) == beatsPerBar * 4 - 1) {
                tom(b, t + beat * 0.25, 180, st.drumGain * 0.5, 0.3);
                tom(b, t + beat * 0.5, 150, st.drumGain * 0.5, 0);
                tom(b, t + beat * 0.75, 120, st.drumGain * 0.5, -0.3);
            }
        } else if (st.drums == "bonus") {
            kick(b, t, st.drumGain * 0.8);
            if (inBar == 1 || inBar == 3) clap(b, t, st.drumGain * 0.35, seed++);
            for (int k = 0; k < 4; ++k) shaker(b, t + k * beat / 4, st.drumGain * (k % 2 ? 0.15 : 0.25), seed++, 0.25);
        }
    }

    // The lowpass comes before the reverb so that the echoes are made from the softened sound.
    // Normalising is last because the layers and the reverb both change the level.
    lowpass(b, p.num("lowpass", 11000));
    reverb(b, st.reverbMix, 0.85, 0.4);
    normalise(b, 0.78);
    return b;
}

}  // namespace sfx
