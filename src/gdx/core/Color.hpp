#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gdx {

// RGBA colour with float components in 0..1, like the framework's Color.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBBAA.
    static constexpr Color fromRgba8888(std::uint32_t v) {
        return Color(((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
                     (v & 0xff) / 255.0f);
    }
    std::uint32_t toRgba8888() const;
    // Packed as the batch's vertex colour: ABGR bytes in a float (like toFloatBits).
    float toFloatBits() const;
    static Color fromFloatBits(float bits);

    // "rrggbb" or "rrggbbaa" (an optional leading '#'); nullopt when malformed.
    static std::optional<Color> parseHex(std::string_view hex);
    // "rrggbbaa", lower case.
    std::string toHexString() const;

    Color& set(float r_, float g_, float b_, float a_) { r = r_; g = g_; b = b_; a = a_; return *this; }
    Color& mul(const Color& o) { r *= o.r; g *= o.g; b *= o.b; a *= o.a; return *this; }
    Color& clamp();
    Color& lerp(const Color& target, float t);
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }

    // The framework's named colours (also used by text colour mark-up, "[RED]").
    static const Color WHITE, LIGHT_GRAY, GRAY, DARK_GRAY, BLACK, CLEAR, BLUE, NAVY, ROYAL, SLATE, SKY,
        CYAN, TEAL, GREEN, CHARTREUSE, LIME, FOREST, OLIVE, YELLOW, GOLD, GOLDENROD, ORANGE, BROWN, TAN,
        FIREBRICK, RED, SCARLET, CORAL, SALMON, PINK, MAGENTA, PURPLE, VIOLET, MAROON;
    // Looks a named colour up by its upper-case name ("RED", "LIGHT_GRAY").
    static std::optional<Color> named(std::string_view name);
};

}  // namespace gdx
