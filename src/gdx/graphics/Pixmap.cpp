#include "gdx/graphics/Pixmap.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "gdx/core/Log.hpp"

namespace gdx {

namespace {
constexpr int MAX_SIDE = 16384;

std::unique_ptr<Pixmap> fromDecoded(unsigned char* data, int w, int h) {
    auto pixmap = std::make_unique<Pixmap>(w, h);
    std::memcpy(pixmap->getPixels(), data, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return pixmap;
}

bool tooLarge(int w, int h) { return w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE; }

// The JPEG decoder trusts the code counts of a Huffman table and writes past its 256 symbols when
// they add up to more: walk the file's segments (and the coded data between scans) and refuse
// such a table before decoding. False only for a table that is certainly bad.
bool jpegTablesSane(const unsigned char* data, std::size_t size) {
    std::size_t i = 0;
    while (i < size && data[i] == 0xFF) ++i;  // the decoder skips fill bytes before the start marker too
    if (i == 0 || i >= size || data[i] != 0xD8) return true;
    ++i;
    while (i + 1 < size) {
        if (data[i] != 0xFF) {
            ++i;  // coded data after a scan, or junk the decoder reports itself
            continue;
        }
        const unsigned char marker = data[i + 1];
        if (marker == 0xFF) {
            ++i;  // fill byte
            continue;
        }
        i += 2;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (marker == 0xD9) break;
        if (i + 1 >= size) break;
        const std::size_t length = (std::size_t(data[i]) << 8) | data[i + 1];
        if (length < 2) return true;
        const std::size_t end = std::min(size, i + length);
        if (marker == 0xC4) {
            std::size_t t = i + 2;
            while (t < end) {
                std::size_t symbols = 0;
                for (std::size_t k = 0; k < 16; ++k) symbols += t + 1 + k < size ? data[t + 1 + k] : 0;
                if (symbols > 256) return false;
                t += 17 + symbols;
            }
        }
        i += length;
    }
    return true;
}

// Two faults of the PNG decoder met before it decodes: it copies an empty image-data chunk through
// a null buffer when that comes before any image data, and it reserves the whole length an
// image-data chunk claims (up to 2 GB) before finding the file too short for it. Empty chunks carry
// nothing: the decoder gets a copy without them. A chunk longer than the file fails decoding anyway,
// so such a file is refused at once.
enum class PngCheck { Fine, Cleaned, Refused };

PngCheck checkPngChunks(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 8 || std::memcmp(data, signature, 8) != 0) return PngCheck::Fine;
    std::vector<std::size_t> drop;  // offsets of the empty chunks to drop
    bool seenData = false;
    std::size_t i = 8;
    while (i + 8 <= size) {
        const std::size_t length = (std::size_t(data[i]) << 24) | (std::size_t(data[i + 1]) << 16) |
                                   (std::size_t(data[i + 2]) << 8) | data[i + 3];
        const bool imageData = std::memcmp(data + i + 4, "IDAT", 4) == 0;
        if (imageData && length > size - i - 8) return PngCheck::Refused;
        if (imageData && length == 0 && !seenData && i + 12 <= size) drop.push_back(i);
        if (imageData && length > 0) seenData = true;
        if (std::memcmp(data + i + 4, "IEND", 4) == 0 || length > size - i - 8) break;
        i += 12 + length;
    }
    if (drop.empty()) return PngCheck::Fine;
    out.assign(data, data + drop.front());
    for (std::size_t k = 0; k < drop.size(); ++k) {
        const std::size_t from = drop[k] + 12;
        const std::size_t to = k + 1 < drop.size() ? drop[k + 1] : size;
        out.insert(out.end(), data + from, data + to);
    }
    return PngCheck::Cleaned;
}
}  // namespace

Pixmap::Pixmap(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

std::unique_ptr<Pixmap> Pixmap::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("Pixmap", "Cannot read the image [" + path + "]");
        return nullptr;
    }
    // One read into a buffer of the file's size: growing a buffer byte by byte costs more than
    // the decoding of a large page, and its reallocations stall the other loader threads.
    std::vector<unsigned char> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0 && in) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    } else {
        in.clear();
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto pixmap = fromMemory(bytes.data(), bytes.size());
    if (!pixmap) Log::error("Pixmap", "The image [" + path + "] could not be decoded");
    return pixmap;
}

std::unique_ptr<Pixmap> Pixmap::fromMemory(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        Log::error("Pixmap", "No image data");
        return nullptr;
    }
    std::vector<unsigned char> cleaned;
    switch (checkPngChunks(data, size, cleaned)) {
        case PngCheck::Fine: break;
        case PngCheck::Cleaned:
            data = cleaned.data();
            size = cleaned.size();
            break;
        case PngCheck::Refused: Log::error("Pixmap", "Cannot decode the image: image data past the end of the file"); return nullptr;
    }
    if (!jpegTablesSane(data, size)) {
        Log::error("Pixmap", "Cannot decode the image: bad Huffman table");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    const int len = static_cast<int>(size);
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) {
        Log::error("Pixmap", std::string("Cannot decode the image: ") + stbi_failure_reason());
        return nullptr;
    }
    if (tooLarge(w, h)) {
        Log::error("Pixmap", "Image size out of range: " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    unsigned char* decoded = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (decoded == nullptr) {
        Log::error("Pixmap", std::string("Cannot decode the image: ") + stbi_failure_reason());
        return nullptr;
    }
    return fromDecoded(decoded, w, h);
}

std::uint32_t Pixmap::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Pixmap::setPixel(int x, int y, std::uint32_t v) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

void Pixmap::fill() { fillRectangle(0, 0, width_, height_); }

void Pixmap::fillRectangle(int x, int y, int width, int height) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + std::max(0, width)), y1 = std::min(height_, y + std::max(0, height));
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) setPixel(xx, yy, color_);
}

void Pixmap::drawPixmap(const Pixmap& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < source.width_; ++sx) {
            const int tx = x + sx;
            if (tx >= 0 && tx < width_) setPixel(tx, ty, source.getPixel(sx, sy));
        }
    }
}

void Pixmap::flipY() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(top * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
}

std::vector<std::uint8_t> Pixmap::encodePng() const {
    std::vector<std::uint8_t> out;
    if (width_ == 0 || height_ == 0) return out;
    auto sink = [](void* context, void* data, int size) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        v->insert(v->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(sink, &out, width_, height_, 4, pixels_.data(), width_ * 4)) out.clear();
    return out;
}

bool Pixmap::writePng(const std::string& path) const {
    const std::vector<std::uint8_t> png = encodePng();
    if (png.empty()) {
        Log::error("Pixmap", "Cannot encode a " + std::to_string(width_) + "x" + std::to_string(height_) + " image");
        return false;
    }
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.flush();
        if (!out) {
            Log::error("Pixmap", "Cannot write [" + temp + "]");
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::error("Pixmap", "Cannot replace [" + path + "]");
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace gdx
