/*
 * Renders notes, drums and noise as samples mixed into a shared stereo buffer, then processes that
 * buffer as a whole. Each instrument turns its start and length into frame counts, shapes an
 * oscillator or noise with an envelope, and adds the result through Buffer::add, so overlapping
 * notes sum and their order doesn't matter. Effects rewrite what the buffer already holds, so a
 * note added after reverb stays dry. Reverb and lowpass carry filter state from sample to sample
 * and go through runSteady, which lets that state settle for loops.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cstdlib>

namespace sfx {

namespace {
constexpr double kTwoPi = 6.283185307179586;

long frameOf(double seconds) { return static_cast<long>(std::lround(seconds * kRate)); }

// A sine oscillator advanced by rotation (cheap and exact enough for a few seconds).
struct Phasor {
    // x and y are the cosine and sine of the current angle; c and s are those of the fixed step
    // per sample.
    double x, y, c, s;
    Phasor(double hz, double phase) : x(std::cos(phase)), y(std::sin(phase)), c(std::cos(kTwoPi * hz / kRate)), s(std::sin(kTwoPi * hz / kRate)) {}
    double next() {
        // The new x waits in nx because the line for y still needs the old one.
        double nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        return y;
    }
};

// Linear rise from 0 to 1; an attack of zero frames gives 1 at once, without dividing by zero.
double attackEnv(long i, long attackFrames) { return i < attackFrames ? static_cast<double>(i) / attackFrames : 1.0; }
}  // namespace

// Falls back to def when the key is absent or its text doesn't start with a number; trailing text
// is ignored, so "3x" reads as 3.
double Params::num(const std::string& key, double def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    return end && end != it->second.c_str() ? v : def;
}

std::string Params::str(const std::string& key, const std::string& def) const {
    auto it = values.find(key);
    return it == values.end() ? def : it->second;
}

// Equal temperament around note 69 = 440 Hz: 12 notes up doubles the pitch, so 81 gives 880 Hz.
// Fractional notes work, which allows detuning and vibrato.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A xorshift step: the same seed always replays the same sequence, and dividing by 2^31 maps the
// 32-bit state onto -1..1.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

void pluck(Buffer& b, double start, double hz, double length, double gain, double pan, double brightness) {
    long s0 = frameOf(start);
    long frames = frameOf(std::min(length * 5.0, 8.0));
    long attack = frameOf(0.004);
    for (int k = 1; k <= 12; ++k) {
        double f = hz * k * (1 + 0.0004 * k * k);  // slight stiffness
        if (f > 15000) break;
        // Higher partials start quieter, and brightness flattens that slope: at 1.5 the exponent
        // is 1, so partial 2 has half the gain. They also die sooner, with partial 2 lasting
        // length / 1.7.
        double amp = gain / std::pow(k, 1.5 / brightness);
        double tau = length / (1.0 + 0.7 * (k - 1));
        double decay = std::exp(-1.0 / (tau * kRate));
        Phasor osc(f, 0.3 * k);
        double env = amp;
        for (long i = 0; i < frames; ++i) {
            b.add(s0 + i, static_cast<float>(osc.next() * env * attackEnv(i, attack)), static_cast<float>(pan));
            env *= decay;
            // Tests the decay without the attack factor, so the silent first samples can't end the
            // partial early.
            if (env < 1e-5) break;
        }
    }
}

void bell(Buffer& b, double start, double hz, double length, double gain, double pan, double ratio, double index) {
    long s0 = frameOf(start);
    long frames = frameOf(std::min(length * 5.0, 8.0));
    long attack = frameOf(0.002);
    double tau = length, tauI = length * 0.4;
    for (long i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::exp(-t / tau) * attackEnv(i, attack);
        if (i >= attack && env < 1e-5) break;  // silent only once the attack is over
        double I = index * std::exp(-t / tauI);
        double v = std::sin(kTwoPi * hz * t + I * std::sin(kTwoPi * hz * ratio * t));
        // An octave partial; multiplied by env as well, it decays three times as fast as the main
        // tone.
        v += 0.25 * std::sin(kTwoPi * hz * 2.0 * t) * std::exp(-t / (tau * 0.5));
        b.add(s0 + i, static_cast<float>(v * env * gain), static_cast<float>(pan));
    }
}

void pad(Buffer& b, double start, double hz, double length, double gain, double pan, double attack, double release) {
    long s0 = frameOf(start);
    long total = frameOf(length + release);
    // At least one frame, because the envelope divides by aF.
    long aF = std::max(1L, frameOf(attack)), hold = frameOf(length);
    const double detune[3] = {-0.006, 0.0, 0.0065};
    const double pans[3] = {-0.5, 0.0, 0.5};
    // The envelope is computed once and shared by up to 24 oscillators (3 detuned voices of 8
    // partials).
    std::vector<float> env(static_cast<std::size_t>(total));
    for (long i = 0; i < total; ++i) {
        double e = i < aF ? 0.5 - 0.5 * std::cos(M_PI * i / aF) : 1.0;
        // The time constant is a quarter of the release, so the level is down to e^-4, about 2%,
        // when the note is cut off.
        if (i > hold) e *= std::exp(-static_cast<double>(i - hold) / (release * kRate / 4.0));
        env[i] = static_cast<float>(e);
    }
    // The slightly mistuned voices beat against each other and sit at different places in the
    // stereo field. Their pan is clamped because Buffer::add takes square roots of 1 - pan and 1 +
    // pan.
    for (int v = 0; v < 3; ++v) {
        for (int k = 1; k <= 8; ++k) {
            double f = hz * k * (1 + detune[v]);
            if (f > 9000) break;
            double amp = gain / 3.0 / std::pow(k, 1.6);
            Phasor osc(f, 0.7 * v + 1.3 * k);
            for (long i = 0; i < total; ++i)
                b.add(s0 + i, static_cast<float>(osc.next() * amp * env[i]), static_cast<float>(std::clamp(pan + pans[v] * 0.6, -1.0, 1.0)));
        }
    }
}

void bass(Buffer& b, double start, double hz, double length, double gain) {
    long s0 = frameOf(start);
    // The extra 0.08 s leaves room for the release, four time constants of 0.02 s, so the note
    // doesn't stop with a click.
    long frames = frameOf(length + 0.08);
    long attack = frameOf(0.01), hold = frameOf(length);
    Phasor o1(hz, 0), o2(hz * 2, 0.5), o3(hz * 3, 1.0);
    for (long i = 0; i < frames; ++i) {
        double e = attackEnv(i, attack) * std::exp(-static_cast<double>(i) / (kRate * (length * 1.5 + 0.1)));
        if (i > hold) e *= std::exp(-static_cast<double>(i - hold) / (0.02 * kRate));
        double v = o1.next() + 0.35 * o2.next() + 0.1 * o3.next();
        b.add(s0 + i, static_cast<float>(v * e * gain));
    }
}

void organ(Buffer& b, double start, double hz, double length, double gain, double pan) {
    long s0 = frameOf(start);
    long frames = frameOf(length + 0.15);
    long attack = frameOf(0.03), hold = frameOf(length);
    const double amps[5] = {1.0, 0.5, 0.3, 0.18, 0.1};
    // The harmonic weights add up to 2.08, so the factor 0.5 keeps the held peak near gain.
    for (int k = 0; k < 5; ++k) {
        Phasor osc(hz * (k + 1), k);
        for (long i = 0; i < frames; ++i) {
            double e = attackEnv(i, attack);
            if (i > hold) e *= std::exp(-static_cast<double>(i - hold) / (0.04 * kRate));
            b.add(s0 + i, static_cast<float>(osc.next() * e * gain * amps[k] * 0.5), static_cast<float>(pan));
        }
    }
}

void kick(Buffer& b, double start, double gain) {
    long s0 = frameOf(start);
    long frames = frameOf(0.35);
    double phase = 0;
    for (long i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = 45 + 110 * std::exp(-t * 30);
        // Phase is summed step by step because the pitch falls from 155 towards 45 Hz; sin of f *
        // t with a changing f would give the wrong pitch.
        phase += kTwoPi * f / kRate;
        double e = std::exp(-t * 9) * attackEnv(i, frameOf(0.002));
        b.add(s0 + i, static_cast<float>(std::sin(phase) * e * gain));
    }
}

void shaker(Buffer& b, double start, double gain, std::uint32_t seed, double pan) {
    long s0 = frameOf(start);
    long frames = frameOf(0.07);
    Noise n(seed);
    double hp = 0, prev = 0;
    for (long i = 0; i < frames; ++i) {
        double x = n.next();
        // A one-pole high pass: it responds to the change between samples, which thins out the low
        // end of the noise.
        hp = 0.7 * (hp + x - prev);
        prev = x;
        double t = static_cast<double>(i) / kRate;
        double e = std::min(1.0, t / 0.006) * std::exp(-t * 55);
        b.add(s0 + i, static_cast<float>(hp * e * gain), static_cast<float>(pan));
    }
}

void tom(Buffer& b, double start, double hz, double gain, double pan) {
    long s0 = frameOf(start);
    long frames = frameOf(0.5);
    double phase = 0;
    for (long i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The pitch starts at 1.5 times hz and settles quickly: a 90 Hz tom begins at 135 Hz.
        double f = hz * (1 + 0.5 * std::exp(-t * 25));
        phase += kTwoPi * f / kRate;
        double e = std::exp(-t * 7) * attackEnv(i, frameOf(0.002));
        b.add(s0 + i, static_cast<float>(std::sin(phase) * e * gain), static_cast<float>(pan));
    }
}

void clap(Buffer& b, double start, double gain, std::uint32_t seed) {
    // Three bursts 11 ms apart, each with its own seed so the noise differs; the last is the
    // loudest and longest.
    for (int burst = 0; burst < 3; ++burst)
        noiseBurst(b, start + burst * 0.011, 0.09 + burst * 0.04, gain * (burst == 2 ? 1.0 : 0.6), 900, 5000, seed + burst, 0.001);
}

void sweep(Buffer& b, double start, double hz0, double hz1, double length, double gain, const std::string& wave, double pan) {
    long s0 = frameOf(start);
    long frames = frameOf(length);
    double phase = 0;
    long attack = frameOf(0.003);
    for (long i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / frames;
        // Glides by equal ratios, so 200 to 800 Hz passes 400 halfway. Both ends must be above
        // zero.
        double f = hz0 * std::pow(hz1 / hz0, t);
        phase += kTwoPi * f / kRate;
        double v;
        // Any other wave name falls through to a plain sine.
        if (wave == "triangle") v = 2.0 / M_PI * std::asin(std::sin(phase));
        else if (wave == "soft-square") v = std::tanh(3 * std::sin(phase)) * 0.8;
        else v = std::sin(phase);
        double e = attackEnv(i, attack) * (1 - t) * (1 - t);
        b.add(s0 + i, static_cast<float>(v * e * gain), static_cast<float>(pan));
    }
}

void noiseBurst(Buffer& b, double start, double length, double gain, double lowHz, double highHz, std::uint32_t seed,
                double attack, double glideTo) {
    long s0 = frameOf(start);
    long frames = frameOf(length);
    Noise n(seed);
    double lp = 0, lp2 = 0, hpState = 0, prevIn = 0;
    long aF = std::max(1L, frameOf(attack));
    for (long i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / frames;
        // Only the upper cutoff glides, again by ratio: 4000 to 900 Hz is near 1900 halfway. A
        // glideTo of 0 keeps it fixed.
        double hi = glideTo > 0 ? highHz * std::pow(glideTo / highHz, t) : highHz;
        double a = 1 - std::exp(-kTwoPi * hi / kRate);
        double x = n.next();
        // Two low-pass stages in a row cut the highs more steeply than the single high pass below
        // cuts the lows.
        lp += a * (x - lp);
        lp2 += a * (lp - lp2);
        double ahp = std::exp(-kTwoPi * lowHz / kRate);
        hpState = ahp * (hpState + lp2 - prevIn);
        prevIn = lp2;
        double e = attackEnv(i, aF) * std::pow(1 - t, 2.0);
        b.add(s0 + i, static_cast<float>(hpState * e * gain * 2.5));
    }
}

namespace {

// A delay line whose output feeds back through a low pass, so echoes get duller as they repeat.
// buf must be sized before use, and its length is the delay.
struct Comb {
    std::vector<float> buf;
    std::size_t i = 0;
    float store = 0;
    float process(float x, float feedback, float damp) {
        float y = buf[i];
        store = y * (1 - damp) + store * damp;
        buf[i] = x + store * feedback;
        if (++i >= buf.size()) i = 0;
        return y;
    }
};

// An impulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer length
// apart, which thickens the comb echoes.
struct Allpass {
    std::vector<float> buf;
    std::size_t i = 0;
    float process(float x) {
        float y = buf[i];
        buf[i] = x + y * 0.5f;
        if (++i >= buf.size()) i = 0;
        return y - x;
    }
};

// Runs a stateful per-sample process over the buffer; a circular buffer is run twice so the
// output is the steady state of the loop (its tail wraps into its start).
template <class F>
void runSteady(Buffer& b, std::vector<float>& channel, F&& step) {
    std::size_t n = channel.size();
    // The first pass only warms up the state held by step, which must leave the sample alone when
    // its flag is false, or the second pass would process it twice.
    if (b.circular) {
        for (std::size_t i = 0; i < n; ++i) step(channel[i], false);
    }
    for (std::size_t i = 0; i < n; ++i) step(channel[i], true);
}

}  // namespace

void reverb(Buffer& b, double mix, double roomSize, double damping) {
    const int combLengths[4] = {1557, 1617, 1491, 1422};
    const int apLengths[2] = {556, 441};
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float>& data = ch == 0 ? b.left : b.right;
        std::vector<float> dry = data;
        Comb combs[4];
        Allpass aps[2];
        // The right channel's delays are 23 samples longer, so the two tails differ and the reverb
        // sounds wide.
        for (int c = 0; c < 4; ++c) combs[c].buf.assign(static_cast<std::size_t>(combLengths[c] + ch * 23), 0);
        for (int a = 0; a < 2; ++a) aps[a].buf.assign(static_cast<std::size_t>(apLengths[a] + ch * 23), 0);
        // Feedback must stay below 1 for the tail to die away; a roomSize of 0.8 gives 0.924.
        float fb = static_cast<float>(0.7 + 0.28 * roomSize), damp = static_cast<float>(damping);
        std::size_t idx = 0, n = data.size();
        std::vector<float> wet(n);
        runSteady(b, data, [&](float& x, bool write) {
            float in = x * 0.1f, out = 0;
            for (auto& c : combs) out += c.process(in, fb, damp);
            for (auto& a : aps) out = a.process(out);
            // idx advances only on the writing pass, so wet lines up with data from its first
            // sample.
            if (write) wet[idx++ % n] = out;
        });
        for (std::size_t i = 0; i < n; ++i) data[i] = dry[i] + static_cast<float>(mix) * wet[i];
    }
}

void lowpass(Buffer& b, double hz) {
    // Converts the cutoff to the share of the gap to the input that state closes on each sample.
    float a = static_cast<float>(1 - std::exp(-kTwoPi * hz / kRate));
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float>& data = ch == 0 ? b.left : b.right;
        float state = 0;
        runSteady(b, data, [&](float& x, bool write) {
            state += a * (x - state);
            if (write) x = state;
        });
    }
}

// Dividing by tanh(drive) keeps full scale at 1 while quieter samples are lifted: with drive 2,
// 0.5 becomes about 0.79. drive must not be 0.
void softClip(Buffer& b, double drive) {
    for (auto* ch : {&b.left, &b.right})
        for (float& x : *ch) x = static_cast<float>(std::tanh(x * drive) / std::tanh(drive));
}

// Both channels share one peak and one scale, which keeps the stereo balance. A silent buffer is
// left as it is and returns 1.
double normalise(Buffer& b, double peak) {
    float m = 0;
    for (auto* ch : {&b.left, &b.right})
        for (float x : *ch) m = std::max(m, std::fabs(x));
    if (m <= 0) return 1;
    double s = peak / m;
    for (auto* ch : {&b.left, &b.right})
        for (float& x : *ch) x = static_cast<float>(x * s);
    return s;
}

void fadeEdges(Buffer& b, double fadeIn, double fadeOut) {
    long n = static_cast<long>(b.size());
    // Fades are cut to the buffer's length so the indexes stay inside it. A zero fade skips its
    // loop, and where the two overlap their gains multiply.
    long fi = std::min(n, frameOf(fadeIn)), fo = std::min(n, frameOf(fadeOut));
    for (auto* ch : {&b.left, &b.right}) {
        for (long i = 0; i < fi; ++i) (*ch)[i] *= static_cast<float>(i) / fi;
        for (long i = 0; i < fo; ++i) (*ch)[n - 1 - i] *= static_cast<float>(i) / fo;
    }
}

}  // namespace sfx
