/*
 * Writes small but valid files straight from bytes and text into a temporary folder, so tests need
 * neither stored samples nor an encoder. Names are relative to the folder held by the base class,
 * which also supplies the text writer and the texts for atlases and fonts. The atlas and font
 * writers combine such a text with a PNG page made by png. Each file is closed before its writer
 * returns, so a test can load it at once.
 */
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/TempFolder.hpp"

namespace tarvox_test {

// A fresh temporary folder for one test, removed at the end, with writers for small files of
// the kinds the framework loads.
class TempTree : public TempFolder {
public:
    TempTree() : TempFolder("tarvox-test-") {}

    bool exists(const std::string& name) const { return std::filesystem::exists(root_ / name); }

    // Binary mode keeps the bytes as they are. A file that can't be opened gives an empty string
    // rather than an error, so a test that cares should check exists first.
    std::string read(const std::string& name) const {
        std::ifstream in(root_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Works for a file or a folder with all its content, and a name that doesn't exist is no
    // error.
    void remove(const std::string& name) const { std::filesystem::remove_all(root_ / name); }
    // Moves the file's modification time by the given milliseconds.
    void touch(const std::string& name, int milliseconds) const {
        // The shift is relative to the current time of the file, so a negative value makes it
        // older. The file must exist, or the call throws.
        auto t = std::filesystem::last_write_time(root_ / name);
        std::filesystem::last_write_time(root_ / name, t + std::chrono::milliseconds(milliseconds));
    }

    // A PNG of one colour (RGBA, stored without compression, so no image library is needed).
    void png(const std::string& name, int width, int height, float r = 1.0f) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::vector<std::uint8_t> raw;
        for (int y = 0; y < height; ++y) {
            // In a PNG each row starts with a filter byte; 0 means the pixels follow unchanged. A
            // row is thus 1 + 4 * width bytes long.
            raw.push_back(0);
            for (int x = 0; x < width; ++x)
                for (std::uint8_t c : {static_cast<std::uint8_t>(r * 255), std::uint8_t{128}, std::uint8_t{64},
                                       std::uint8_t{255}})
                    raw.push_back(c);
        }
        std::vector<std::uint8_t> z = {0x78, 0x01};
        // Stored blocks have a 16-bit length, so the data is cut into pieces of at most 65535
        // bytes. A 32 x 32 image is 32 * 129 = 4128 bytes and fits in one. The test for 0 lets the
        // loop run once for empty data too, since the stream needs a final block.
        for (std::size_t at = 0; at < raw.size() || at == 0;) {
            const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
            const bool last = at + n >= raw.size();
            z.push_back(last ? 1 : 0);
            z.push_back(static_cast<std::uint8_t>(n));
            z.push_back(static_cast<std::uint8_t>(n >> 8));
            // The length is followed by its complement, low byte first like the length itself;
            // decoders compare the two and reject the block if they don't match.
            z.push_back(static_cast<std::uint8_t>(~n));
            z.push_back(static_cast<std::uint8_t>(~n >> 8));
            z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
            if (last) break;
        }
        // The Adler-32 checksum that ends a zlib stream. It covers the raw bytes, not the block
        // headers, and is written high byte first with "b" in the upper half. Reducing at every
        // step keeps both sums below 65521.
        std::uint32_t a = 1, b = 0;
        for (std::uint8_t c : raw) {
            a = (a + c) % 65521;
            b = (b + a) % 65521;
        }
        for (int i = 3; i >= 0; --i) z.push_back(static_cast<std::uint8_t>(((b << 16) | a) >> (8 * i)));
        std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // PNG numbers go high byte first, so a width of 32 becomes 0, 0, 0, 32. The WAV writer
        // below needs the opposite order.
        auto be32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
            for (int i = 3; i >= 0; --i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
        };
        // The length counts the data alone, while the checksum covers the type and the data.
        // Mixing these up makes readers reject the file.
        auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
            be32(out, static_cast<std::uint32_t>(data.size()));
            std::vector<std::uint8_t> body(type, type + 4);
            body.insert(body.end(), data.begin(), data.end());
            std::uint32_t crc = 0xffffffffu;
            for (std::uint8_t c : body) {
                crc ^= c;
                // One bit of CRC-32 at a time. The subtraction gives all ones when the low bit is
                // set and 0 otherwise, so the polynomial is applied only when a 1 is shifted out.
                for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
            }
            out.insert(out.end(), body.begin(), body.end());
            be32(out, crc ^ 0xffffffffu);
        };
        std::vector<std::uint8_t> ihdr;
        be32(ihdr, static_cast<std::uint32_t>(width));
        be32(ihdr, static_cast<std::uint32_t>(height));
        // 8 bits per channel and colour type 6, which is RGBA and matches the four bytes written
        // for each pixel; then the standard compression and filter methods and no interlacing.
        for (std::uint8_t c : {8, 6, 0, 0, 0}) ihdr.push_back(c);
        chunk("IHDR", ihdr);
        chunk("IDAT", z);
        chunk("IEND", {});
        std::ofstream(root_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    }

    // 16-bit mono PCM, a quiet sine of the given length.
    void wav(const std::string& name, int milliseconds) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        const int rate = 22050;
        // Whole samples only: 50 ms gives 1102, with the half dropped. The product is an int, so
        // lengths must stay below about 97 seconds.
        const int samples = rate * milliseconds / 1000;
        std::vector<std::uint8_t> out;
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
        // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format block, 8
        // for the data header, then 2 for each sample.
        u32(36 + samples * 2);
        for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
        // A format block of 16 bytes: PCM, one channel, the rate, the bytes per second, 2 bytes
        // per sample frame and 16 bits per sample. The bytes per second must equal the rate times
        // the frame size.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
        u32(samples * 2);
        for (int i = 0; i < samples; ++i)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(i * 0.125) * 2000.0)));
        std::ofstream(root_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    }

    // An atlas "<folder>/<name>.atlas" with one 32 x 32 page "<name>.png" and 8 x 8 regions side by side.
    void atlas(const std::string& folder, const std::string& name, const std::vector<std::string>& regions) const {
        text(folder + "/" + name + ".atlas", atlasText(name, regions));
        png(folder + "/" + name + ".png", 32, 32);
    }

    // A one-emitter effect "Spark" drawing "spark.png": 4 x 4 particles living 200 ms, 10 of them.
    void sparkEffect(const std::string& name) const {
        text(name,
             "Spark\n- Delay -\nactive: false\n- Duration -\nlowMin: 500.0\nlowMax: 500.0\n"
             "- Count -\nmin: 0\nmax: 10\n- Emission -\nlowMin: 0.0\nlowMax: 0.0\nhighMin: 10.0\n"
             "highMax: 10.0\nrelative: false\nscalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\n"
             "timeline0: 0.0\n- Life -\nlowMin: 0.0\nlowMax: 0.0\nhighMin: 200.0\nhighMax: 200.0\n"
             "relative: false\nscalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\ntimeline0: 0.0\n"
             "- X Scale -\nlowMin: 4.0\nlowMax: 4.0\nhighMin: 4.0\nhighMax: 4.0\nrelative: false\n"
             "- Transparency -\nlowMin: 1.0\nlowMax: 1.0\nhighMin: 1.0\nhighMax: 1.0\nrelative: false\n"
             "- Options -\nattached: false\ncontinuous: false\n- Image Paths -\nspark.png\n\n");
    }

    // A one-glyph BMFont with its 16 x 16 page beside it.
    void font(const std::string& name, const std::string& page) const {
        text(name, fontText(page));
        // The page is named relative to the font file, so "fonts/title.fnt" with "title.png" puts
        // the image at "fonts/title.png".
        png((std::filesystem::path(name).parent_path() / page).string(), 16, 16);
    }
};

}  // namespace tarvox_test
