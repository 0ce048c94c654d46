#pragma once

namespace glimmerfolds::scenes::board {

// The board's entrance: the cell width grows from 5 units to the board's full width along the
// framework's exp10In curve. Each frame advances the curve by twice the frame time, but by no
// more than half of it, so the zoom lasts about half a second and never fewer than two frames.
class DecorativeZoom {
public:
    static constexpr float MIN_WIDTH = 5.0f;

    // Starts from MIN_WIDTH towards maxWidth.
    void start(float maxWidth);
    // One frame: the cell width to show now. The last step gives maxWidth exactly and ends the
    // zoom. Nothing changes while the zoom is not running.
    float step(float delta);

    bool isRunning() const { return running; }
    float getMultiplier() const { return multiplier; }
    float getCurrentWidth() const { return currentWidth; }
    float getMaxWidth() const { return maxWidth; }

private:
    bool running = false;
    float multiplier = 0;
    float currentWidth = MIN_WIDTH;
    float maxWidth = 1;
};

}  // namespace glimmerfolds::scenes::board
