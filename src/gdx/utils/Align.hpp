#pragma once

namespace gdx {

// Alignment bit flags: combine a horizontal and a vertical flag (top | left == 10).
// center on its own means centred on both axes.
struct Align {
    static constexpr int center = 1 << 0;
    static constexpr int top = 1 << 1;
    static constexpr int bottom = 1 << 2;
    static constexpr int left = 1 << 3;
    static constexpr int right = 1 << 4;

    static constexpr int topLeft = top | left;
    static constexpr int topRight = top | right;
    static constexpr int bottomLeft = bottom | left;
    static constexpr int bottomRight = bottom | right;

    static constexpr bool isLeft(int align) { return (align & left) != 0; }
    static constexpr bool isRight(int align) { return (align & right) != 0; }
    static constexpr bool isTop(int align) { return (align & top) != 0; }
    static constexpr bool isBottom(int align) { return (align & bottom) != 0; }
    static constexpr bool isCenterHorizontal(int align) { return (align & left) == 0 && (align & right) == 0; }
    static constexpr bool isCenterVertical(int align) { return (align & top) == 0 && (align & bottom) == 0; }
};

}  // namespace gdx
