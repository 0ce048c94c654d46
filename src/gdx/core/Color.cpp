/*
 * Defines the named colours and converts colours between float components, packed 32-bit values
 * and hex text. Packing goes through unit and byteOf, which bring each component into range before
 * it becomes a byte, so out-of-range colours can be packed without clamping them first. The hex
 * methods build on the RGBA packing, while the float packing has its own byte order and its own
 * alpha scale. Name lookup returns copies of the constants.
 */
#include "gdx/core/Color.hpp"

#include <algorithm>
#include <cstring>

namespace gdx {

// The constructor and fromRgba8888 are both constexpr, so these constants are initialised at
// compile time and static objects in other files can use them during start-up.
const Color Color::WHITE = Color(1, 1, 1, 1);
const Color Color::LIGHT_GRAY = Color::fromRgba8888(0xbfbfbfff);
const Color Color::GRAY = Color::fromRgba8888(0x7f7f7fff);
const Color Color::DARK_GRAY = Color::fromRgba8888(0x3f3f3fff);
const Color Color::BLACK = Color(0, 0, 0, 1);
const Color Color::CLEAR = Color(0, 0, 0, 0);
const Color Color::BLUE = Color(0, 0, 1, 1);
// 0.5 packs to 0x80, while the 0x7f of GRAY is slightly less, 127 / 255.
const Color Color::NAVY = Color(0, 0, 0.5f, 1);
const Color Color::ROYAL = Color::fromRgba8888(0x4169e1ff);
const Color Color::SLATE = Color::fromRgba8888(0x708090ff);
const Color Color::SKY = Color::fromRgba8888(0x87ceebff);
const Color Color::CYAN = Color(0, 1, 1, 1);
const Color Color::TEAL = Color(0, 0.5f, 0.5f, 1);
const Color Color::GREEN = Color::fromRgba8888(0x00ff00ff);
const Color Color::CHARTREUSE = Color::fromRgba8888(0x7fff00ff);
const Color Color::LIME = Color::fromRgba8888(0x32cd32ff);
const Color Color::FOREST = Color::fromRgba8888(0x228b22ff);
const Color Color::OLIVE = Color::fromRgba8888(0x6b8e23ff);
const Color Color::YELLOW = Color::fromRgba8888(0xffff00ff);
const Color Color::GOLD = Color::fromRgba8888(0xffd700ff);
const Color Color::GOLDENROD = Color::fromRgba8888(0xdaa520ff);
const Color Color::ORANGE = Color::fromRgba8888(0xffa500ff);
const Color Color::BROWN = Color::fromRgba8888(0x8b4513ff);
const Color Color::TAN = Color::fromRgba8888(0xd2b48cff);
const Color Color::FIREBRICK = Color::fromRgba8888(0xb22222ff);
const Color Color::RED = Color::fromRgba8888(0xff0000ff);
const Color Color::SCARLET = Color::fromRgba8888(0xff341cff);
const Color Color::CORAL = Color::fromRgba8888(0xff7f50ff);
const Color Color::SALMON = Color::fromRgba8888(0xfa8072ff);
const Color Color::PINK = Color::fromRgba8888(0xff69b4ff);
const Color Color::MAGENTA = Color(1, 0, 1, 1);
const Color Color::PURPLE = Color::fromRgba8888(0xa020f0ff);
const Color Color::VIOLET = Color::fromRgba8888(0xee82eeff);
const Color Color::MAROON = Color::fromRgba8888(0xb03060ff);

namespace {
// NaN counts as 0, so a broken colour never reaches an undefined float-to-int cast.
float unit(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }
// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255, so the
// result never spills into the neighbouring byte.
std::uint32_t byteOf(float v) {
    v = unit(v);
    return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
}
// Takes both letter cases; -1 marks a character that is no hex digit, since 0 is a valid value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::uint32_t Color::toRgba8888() const {
    return (byteOf(r) << 24) | (byteOf(g) << 16) | (byteOf(b) << 8) | byteOf(a);
}

// Alpha is scaled by 254 and cut, not rounded, then made even: 1 gives 0xfe, and 0.5 gives 127,
// then 126. Opaque white becomes 0xfeffffff. The other components keep all eight bits.
float Color::toFloatBits() const {
    // ABGR with the alpha's low bit dropped, so the float is never a NaN.
    std::uint32_t bits = ((static_cast<std::uint32_t>(254 * unit(a)) & 0xfe) << 24) |
                         (byteOf(b) << 16) | (byteOf(g) << 8) | byteOf(r);
    float f;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Reverses toFloatBits, so alpha is divided by 254 to match: 0xfe comes back as exactly 1. Alpha
// 0.5 comes back as 126 / 254, about 0.496.
Color Color::fromFloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Color((bits & 0xff) / 255.0f, ((bits >> 8) & 0xff) / 255.0f, ((bits >> 16) & 0xff) / 255.0f,
                 ((bits >> 24) & 0xff) / 254.0f);
}

std::optional<Color> Color::parseHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Checked after the '#' is dropped; at most eight digits means the shifts below push nothing
    // out of the 32 bits.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : hex) {
        int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha, so the colour is made opaque: "ff0000" becomes 0xff0000ff.
    if (hex.size() == 6) v = (v << 8) | 0xff;
    return fromRgba8888(v);
}

std::string Color::toHexString() const {
    static const char* digits = "0123456789abcdef";
    std::uint32_t v = toRgba8888();
    std::string s(8, '0');
    // Fills from the right, because the lowest four bits are the last digit. All eight places are
    // written, so leading zeros stay: 0x00ff00ff gives "00ff00ff".
    for (int i = 7; i >= 0; --i) {
        s[static_cast<size_t>(i)] = digits[v & 0xf];
        v >>= 4;
    }
    return s;
}

Color& Color::clamp() {
    r = std::clamp(r, 0.0f, 1.0f);
    g = std::clamp(g, 0.0f, 1.0f);
    b = std::clamp(b, 0.0f, 1.0f);
    a = std::clamp(a, 0.0f, 1.0f);
    return *this;
}

// Moves each component by the share p of its distance to t: from 0.2 to 0.6 with p = 0.5 gives
// 0.4. A p outside 0..1 overshoots, and the final clamp limits the result.
Color& Color::lerp(const Color& t, float p) {
    r += p * (t.r - r);
    g += p * (t.g - g);
    b += p * (t.b - b);
    a += p * (t.a - a);
    return clamp();
}

std::optional<Color> Color::named(std::string_view name) {
    struct Entry { const char* name; const Color* color; };
    // Holds pointers to the constants, so their values are written down once; a new named colour
    // needs an entry here to be found.
    static const Entry table[] = {
        {"CLEAR", &CLEAR}, {"BLACK", &BLACK}, {"WHITE", &WHITE}, {"LIGHT_GRAY", &LIGHT_GRAY},
        {"GRAY", &GRAY}, {"DARK_GRAY", &DARK_GRAY}, {"BLUE", &BLUE}, {"NAVY", &NAVY}, {"ROYAL", &ROYAL},
        {"SLATE", &SLATE}, {"SKY", &SKY}, {"CYAN", &CYAN}, {"TEAL", &TEAL}, {"GREEN", &GREEN},
        {"CHARTREUSE", &CHARTREUSE}, {"LIME", &LIME}, {"FOREST", &FOREST}, {"OLIVE", &OLIVE},
        {"YELLOW", &YELLOW}, {"GOLD", &GOLD}, {"GOLDENROD", &GOLDENROD}, {"ORANGE", &ORANGE},
        {"BROWN", &BROWN}, {"TAN", &TAN}, {"FIREBRICK", &FIREBRICK}, {"RED", &RED}, {"SCARLET", &SCARLET},
        {"CORAL", &CORAL}, {"SALMON", &SALMON}, {"PINK", &PINK}, {"MAGENTA", &MAGENTA},
        {"PURPLE", &PURPLE}, {"VIOLET", &VIOLET}, {"MAROON", &MAROON},
    };
    for (const Entry& e : table)
        if (name == e.name) return *e.color;
    // The match is exact, so "red" in lower case ends here too.
    return std::nullopt;
}

}  // namespace gdx
