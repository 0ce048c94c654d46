#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gdx/core/Color.hpp"

namespace glimmerfolds::boards {

// The colour of a scale. NONE means no scale (and no restriction); ANY matches every kind in goals.
enum class ScaleKind { NONE, ANY, BLUE, RED, GREEN, PINK, ORANGE, MAGENTA };

// Table data of the scale kinds.
class ScaleKinds {
public:
    static constexpr int SIZE = 8;
    // All eight kinds in declaration order.
    static const std::vector<ScaleKind>& VALUES();
    static const gdx::Color& getColor(ScaleKind kind);
    static std::string_view name(ScaleKind kind);
    static std::optional<ScaleKind> valueOf(std::string_view name);
    // Any of the eight kinds, NONE and ANY included, from the shared generator.
    static ScaleKind randomScaleKind();
};

}  // namespace glimmerfolds::boards
