#pragma once

#include "gdx/scenes/scene2d/ui/ProgressBar.hpp"

namespace gdx {

// A progress bar the user sets by pressing and dragging: the knob's centre follows the pointer
// and the value follows the knob (snapped and clamped like any value). A disabled slider ignores
// touches.
class Slider : public ProgressBar {
public:
    struct SliderStyle : ProgressBarStyle {
        SliderStyle() = default;
        SliderStyle(const ProgressBarStyle& bar) : ProgressBarStyle(bar) {}
        SliderStyle(const SliderStyle&) = default;
        SliderStyle& operator=(const SliderStyle&) = default;
    };

    Slider(float min, float max, float stepSize, bool vertical, const SliderStyle& style);
    Slider(float min, float max, float stepSize, bool vertical, const Skin& skin, std::string_view styleName);
    // The skin's "default-vertical" or "default-horizontal" slider style.
    Slider(float min, float max, float stepSize, bool vertical, const Skin& skin);

    bool isDragging() const { return draggingPointer_ != -1; }
    bool isOver() const { return mouseOver_; }

    // Sets the value for a pointer at (x, y) in the slider's coordinates; true when it changed.
    bool calculatePositionAndValue(float x, float y);

private:
    friend class SliderListener;
    void initialize();

    int draggingPointer_ = -1;
    bool mouseOver_ = false;
};

}  // namespace gdx
