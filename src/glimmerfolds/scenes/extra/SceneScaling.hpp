#pragma once

namespace glimmerfolds::scenes::extra {

// The logical screen every scene is laid out on, and the board's default cell size.
class SceneScaling {
public:
    static constexpr float MAX_WIDTH = 1920;
    static constexpr float MAX_HEIGHT = 1200;
    static constexpr float CENTER_X = 960;
    static constexpr float CENTER_Y = 600;
    static constexpr float DEFAULT_HEXAGON_WIDTH = 62;
    static constexpr float DEFAULT_HEXAGON_HEIGHT = 62 / 0.5439f;
    static constexpr float MAX_EXPLOSION_WIDTH = 249;
    static constexpr float MAX_EXPLOSION_HEIGHT = 288;

    // The logical area is not scaled: both give their argument back.
    static constexpr float _X_(float x) { return x; }
    static constexpr float _Y_(float y) { return y; }
};

}  // namespace glimmerfolds::scenes::extra
