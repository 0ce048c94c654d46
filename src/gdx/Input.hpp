#pragma once

#include <bitset>

namespace gdx {

class InputProcessor;

// Input state of the window and the processor that receives its events. The backend calls the
// on... entry points for every event; each updates the polled state and then hands the event to the
// current processor (if any), returning what the processor returned. Tests can call them directly.
class Input {
public:
    struct Buttons {
        static constexpr int LEFT = 0, RIGHT = 1, MIDDLE = 2, BACK = 3, FORWARD = 4;
    };

    virtual ~Input() = default;

    // Not owned; nullptr stops delivery.
    void setInputProcessor(InputProcessor* processor) { processor_ = processor; }
    InputProcessor* getInputProcessor() const { return processor_; }

    // Keys::ANY_KEY asks whether any key is down.
    bool isKeyPressed(int keycode) const;
    // Whether the key went down since the start of the current frame.
    bool isKeyJustPressed(int keycode) const;
    // Last pointer position in window coordinates (y down).
    int getX() const { return x_; }
    int getY() const { return y_; }
    bool isTouched() const { return buttons_ != 0; }
    bool isButtonPressed(int button) const;

    // Event entry points.
    bool onKeyDown(int keycode);
    bool onKeyUp(int keycode);
    bool onKeyTyped(char32_t character);
    bool onTouchDown(int x, int y, int button);
    bool onTouchUp(int x, int y, int button);
    // A move with a button held is a drag (pointer 0), otherwise a plain move.
    bool onMouseMoved(int x, int y);
    bool onScrolled(float amountX, float amountY);
    // Called by the backend before the frame's events are delivered.
    void beginFrame() { justPressed_.reset(); }
    // Forgets held keys and buttons (the window lost the focus and will not see their release).
    void releaseAll();

private:
    static bool validKey(int keycode) { return keycode > 0 && keycode < 256; }

    InputProcessor* processor_ = nullptr;
    std::bitset<256> pressed_;
    std::bitset<256> justPressed_;
    int pressedCount_ = 0;
    unsigned buttons_ = 0;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace gdx
