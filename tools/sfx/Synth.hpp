#pragma once
// A small synthesizer: instruments render into a circular stereo buffer (a note that runs past the
// end continues at the start, so music loops have no seam), plus effects and normalisation.

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;

struct Buffer {
    std::vector<float> left, right;
    bool circular = false;
    explicit Buffer(std::size_t frames = 0, bool loop = false) : left(frames), right(frames), circular(loop) {}
    std::size_t size() const { return left.size(); }
    // Adds a sample at a frame index (wrapped when circular, dropped past the end otherwise).
    void add(long frame, float value, float pan = 0) {
        long n = static_cast<long>(left.size());
        if (n == 0) return;
        if (circular) frame = ((frame % n) + n) % n;
        else if (frame < 0 || frame >= n) return;
        float l = std::sqrt(0.5f * (1 - pan)), r = std::sqrt(0.5f * (1 + pan));
        left[frame] += value * l;
        right[frame] += value * r;
    }
};

class Params {
public:
    std::map<std::string, std::string> values;
    double num(const std::string& key, double def) const;
    std::string str(const std::string& key, const std::string& def) const;
};

double midiToHz(double note);

// Deterministic noise source.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float next();  // -1..1
private:
    std::uint32_t state_;
};

// Instruments. start and length in seconds; gain linear; pan -1..1.
void pluck(Buffer& b, double start, double hz, double length, double gain, double pan, double brightness = 1.0);
void bell(Buffer& b, double start, double hz, double length, double gain, double pan, double ratio = 3.5, double index = 2.0);
void pad(Buffer& b, double start, double hz, double length, double gain, double pan, double attack = 0.8, double release = 1.2);
void bass(Buffer& b, double start, double hz, double length, double gain);
void organ(Buffer& b, double start, double hz, double length, double gain, double pan);
void kick(Buffer& b, double start, double gain);
void shaker(Buffer& b, double start, double gain, std::uint32_t seed, double pan = 0.2);
void tom(Buffer& b, double start, double hz, double gain, double pan = 0);
void clap(Buffer& b, double start, double gain, std::uint32_t seed);
// A tone whose pitch glides from hz0 to hz1 with a decaying envelope.
void sweep(Buffer& b, double start, double hz0, double hz1, double length, double gain, const std::string& wave = "sine", double pan = 0);
// Band-limited noise burst (a one-pole low and high pass around a centre that may glide).
void noiseBurst(Buffer& b, double start, double length, double gain, double lowHz, double highHz, std::uint32_t seed,
                double attack = 0.005, double glideTo = 0);

// Effects on the whole buffer (circular buffers are processed as a steady-state loop).
void reverb(Buffer& b, double mix, double roomSize = 0.8, double damping = 0.35);
void lowpass(Buffer& b, double hz);
void softClip(Buffer& b, double drive);
// Scales the peak to the given level; returns the scale used.
double normalise(Buffer& b, double peak);
void fadeEdges(Buffer& b, double fadeIn, double fadeOut);

}  // namespace sfx
