// glimmer-audio-check: decodes Ogg Vorbis files and checks that each is fit to ship.
//   glimmer-audio-check [--sound <file.ogg>...] [--loop <file.ogg>...] [--music <file.ogg>...]
// Every file must decode at 44.1 kHz, be audible (RMS above -46 dBFS), not clip (no sample at or
// beyond full scale). Music must also last 30 to 90 seconds and loop without a click: the jump from
// the last sample to the first may be no larger than the larger steps inside the loop. A looping
// sound (--loop) must loop without a click as well, at any length.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<std::vector<float>> samples;  // per channel
};

bool decode(const std::string& path, Decoded& out) {
    int err = 0;
    stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &err, nullptr);
    if (!v) return false;
    stb_vorbis_info info = stb_vorbis_get_info(v);
    out.channels = info.channels;
    out.rate = static_cast<int>(info.sample_rate);
    out.samples.assign(static_cast<std::size_t>(out.channels), {});
    std::vector<float> buf(4096 * static_cast<std::size_t>(out.channels));
    for (;;) {
        int n = stb_vorbis_get_samples_float_interleaved(v, out.channels, buf.data(), static_cast<int>(buf.size()));
        if (n <= 0) break;
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples[c].push_back(buf[static_cast<std::size_t>(i) * out.channels + c]);
    }
    stb_vorbis_close(v);
    return out.channels > 0 && !out.samples[0].empty();
}

enum class Kind { SOUND, LOOP, MUSIC };

bool check(const std::string& path, Kind kind) {
    Decoded d;
    if (!decode(path, d)) {
        std::printf("FAIL %s: does not decode\n", path.c_str());
        return false;
    }
    bool ok = true;
    std::size_t n = d.samples[0].size();
    double seconds = static_cast<double>(n) / d.rate;
    double peak = 0, sum = 0;
    for (auto& ch : d.samples)
        for (float x : ch) {
            peak = std::max(peak, static_cast<double>(std::fabs(x)));
            sum += static_cast<double>(x) * x;
        }
    double rms = std::sqrt(sum / (static_cast<double>(n) * d.channels));
    double rmsDb = 20 * std::log10(std::max(rms, 1e-12));
    if (d.rate != 44100) {
        std::printf("FAIL %s: sample rate %d, expected 44100\n", path.c_str(), d.rate);
        ok = false;
    }
    if (rmsDb < -46) {
        std::printf("FAIL %s: nearly silent (RMS %.1f dBFS)\n", path.c_str(), rmsDb);
        ok = false;
    }
    if (peak >= 0.999) {
        std::printf("FAIL %s: clips (peak %.4f)\n", path.c_str(), peak);
        ok = false;
    }
    std::string extra;
    if (kind == Kind::MUSIC && (seconds < 30 || seconds > 90)) {
        std::printf("FAIL %s: loop lasts %.1f s, expected 30 to 90\n", path.c_str(), seconds);
        ok = false;
    }
    if (kind != Kind::SOUND) {
        for (int c = 0; c < d.channels; ++c) {
            const std::vector<float>& s = d.samples[c];
            std::vector<float> steps(n - 1);
            for (std::size_t i = 1; i < n; ++i) steps[i - 1] = std::fabs(s[i] - s[i - 1]);
            std::vector<float> sorted = steps;
            std::size_t k = sorted.size() * 999 / 1000;
            std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(k), sorted.end());
            double p999 = sorted[k];
            double seam = std::fabs(s[0] - s[n - 1]);
            char buf[128];
            std::snprintf(buf, sizeof buf, " seam[%d] %.4f (p99.9 step %.4f)", c, seam, p999);
            extra += buf;
            if (seam > p999 * 1.5 + 1e-4) {
                std::printf("FAIL %s: click at the loop seam on channel %d (jump %.4f, larger steps inside %.4f)\n",
                            path.c_str(), c, seam, p999);
                ok = false;
            }
        }
    }
    std::printf("%s %s: %.2f s, %d ch, peak %.3f, RMS %.1f dBFS%s\n", ok ? "ok  " : "FAIL", path.c_str(), seconds,
                d.channels, peak, rmsDb, extra.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Kind kind = Kind::SOUND;
    bool ok = true;
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--sound") kind = Kind::SOUND;
        else if (a == "--loop") kind = Kind::LOOP;
        else if (a == "--music") kind = Kind::MUSIC;
        else {
            ok &= check(a, kind);
            ++files;
        }
    }
    if (files == 0) {
        std::fprintf(stderr, "usage: %s [--sound <file.ogg>...] [--loop <file.ogg>...] [--music <file.ogg>...]\n",
                     argv[0]);
        return 2;
    }
    return ok ? 0 : 1;
}
