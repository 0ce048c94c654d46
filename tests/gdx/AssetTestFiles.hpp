/*
 * Writes small but complete asset files for tests, so that real loaders have something to read
 * without stored test data. Names are relative to the temporary folder from TempFolder, and the
 * image and sound writers create missing parent folders themselves. The atlas and font writers
 * pair a text file with the page image it names, and the effect writer only lists images, which a
 * test adds with png() if they should exist.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/TempFolder.hpp"
#include "gdx/graphics/Pixmap.hpp"

// Writes a small asset tree (images, an atlas, a font, effects, sounds) into a fresh temporary
// folder, removed again at the end.
class AssetTestFiles : public TempFolder {
public:
    AssetTestFiles() : TempFolder("glimmer-assets-") {}

    void png(const std::string& name, int width, int height) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        gdx::Pixmap pixmap(width, height);
        pixmap.setColor(1, 0.5f, 0.25f, 1);
        pixmap.fill();
        pixmap.writePng(path(name));
    }

    // 16-bit mono PCM at 22050 Hz: a sine of the given length.
    void wav(const std::string& name, int milliseconds, double hz = 440.0) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        const int rate = 22050;
        // Rounds down: 50 ms gives 22050 * 50 / 1000 = 1102 samples.
        const int samples = rate * milliseconds / 1000;
        std::vector<std::uint8_t> out;
        // WAV numbers are little-endian. Shifting out the low byte first gives that order on any
        // machine.
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        out.insert(out.end(), {'R', 'I', 'F', 'F'});
        // The size of what follows this field: 4 for "WAVE", 24 for the format chunk and 8 for the
        // data header make 36, plus two bytes per sample. 1102 samples give 2240.
        u32(36 + samples * 2);
        out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        u32(16);
        // In the order the format fixes: PCM, one channel, sample rate, bytes per second, bytes
        // per sample frame, bits per sample.
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.insert(out.end(), {'d', 'a', 't', 'a'});
        u32(samples * 2);
        for (int i = 0; i < samples; ++i) {
            const double v = std::sin(2.0 * 3.14159265358979 * hz * i / rate) * 8000.0;
            // Goes through the signed type first, as converting a negative double straight to an
            // unsigned one is undefined. The peak of 8000 fits 16 bits.
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
        std::ofstream(root_ / name, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                            static_cast<std::streamsize>(out.size()));
    }

    // An atlas "<folder>/<name>.atlas" with one page "<name>.png" (32 x 32) and the given regions,
    // each 8 x 8 side by side.
    void atlas(const std::string& folder, const std::string& name, const std::vector<std::string>& regions) const {
        text(folder + "/" + name + ".atlas", atlasText(name, regions));
        // A 32-wide page has room for four regions of 8 in a row.
        png(folder + "/" + name + ".png", 32, 32);
    }

    // A one-glyph BMFont "<folder>/<name>.fnt" with the page "<page>".
    void font(const std::string& folder, const std::string& name, const std::string& page, bool writePage = true) const {
        text(folder + "/" + name + ".fnt", fontText(page));
        // Without the page the font text still names it, which gives a test a font with a missing
        // dependency.
        if (writePage) png(folder + "/" + page, 16, 16);
    }

    // A one-emitter effect naming the given images.
    void effect(const std::string& name, const std::vector<std::string>& images) const {
        std::string t = "Emitter\n- Delay -\nactive: false\n- Duration -\nlowMin: 500.0\nlowMax: 500.0\n"
                        "- Count -\nmin: 0\nmax: 20\n- Emission -\nlowMin: 0.0\nlowMax: 0.0\nhighMin: 20.0\n"
                        "highMax: 20.0\nrelative: false\nscalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\n"
                        "timeline0: 0.0\n- Life -\nlowMin: 0.0\nlowMax: 0.0\nhighMin: 300.0\nhighMax: 300.0\n"
                        "relative: false\nscalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\ntimeline0: 0.0\n"
                        "- X Scale -\nlowMin: 8.0\nlowMax: 8.0\nhighMin: 8.0\nhighMax: 8.0\nrelative: false\n"
                        "- Transparency -\nlowMin: 1.0\nlowMax: 1.0\nhighMin: 1.0\nhighMax: 1.0\nrelative: false\n"
                        "- Options -\nattached: false\ncontinuous: false\n- Image Paths -\n";
        // Paths go in unchanged, one per line, and an empty line closes the list.
        for (const auto& i : images) t += i + "\n";
        text(name, t + "\n");
    }
};
