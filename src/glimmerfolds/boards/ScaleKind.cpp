/*
 * Maps the scale kinds to names and colours through tables indexed by the enum's integer value,
 * and finds a kind again by searching the same name table. The name list, the colour list and
 * VALUES() must therefore all keep the declaration order of the enum; a new kind goes at the same
 * place in each, and SIZE grows with them.
 */
#include "glimmerfolds/boards/ScaleKind.hpp"

#include <array>

#include "gdx/core/MathUtils.hpp"

namespace glimmerfolds::boards {
namespace {

constexpr std::array<std::string_view, ScaleKinds::SIZE> kNames = {"NONE", "ANY", "BLUE", "RED",
                                                                   "GREEN", "PINK", "ORANGE", "MAGENTA"};

// Channels are given as 0..255 and scaled to 0..1: rgb(68, 177, 245) becomes about (0.27, 0.69,
// 0.96), with alpha fixed at 1.
constexpr gdx::Color rgb(int r, int g, int b) { return gdx::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

}  // namespace

const std::vector<ScaleKind>& ScaleKinds::VALUES() {
    static const std::vector<ScaleKind> values = {ScaleKind::NONE,  ScaleKind::ANY,  ScaleKind::BLUE,
                                                  ScaleKind::RED,   ScaleKind::GREEN, ScaleKind::PINK,
                                                  ScaleKind::ORANGE, ScaleKind::MAGENTA};
    return values;
}

const gdx::Color& ScaleKinds::getColor(ScaleKind kind) {
    static const std::array<gdx::Color, SIZE> colors = {
        gdx::Color(1, 1, 1, 1), gdx::Color(0.5f, 0.5f, 0.5f, 1), rgb(68, 177, 245), rgb(233, 26, 37),
        rgb(108, 215, 27),      rgb(210, 33, 120),               rgb(240, 129, 0),  rgb(127, 52, 166)};
    return colors[static_cast<std::size_t>(kind)];
}

std::string_view ScaleKinds::name(ScaleKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

// The index of the match is the enum value: "RED" is entry 3 and gives ScaleKind::RED. The
// comparison is case-sensitive.
std::optional<ScaleKind> ScaleKinds::valueOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ScaleKind>(i);
    return std::nullopt;
}

ScaleKind ScaleKinds::randomScaleKind() { return VALUES()[static_cast<std::size_t>(gdx::MathUtils::random(SIZE - 1))]; }

}  // namespace glimmerfolds::boards
