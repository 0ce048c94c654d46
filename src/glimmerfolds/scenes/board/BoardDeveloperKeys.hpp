#pragma once

#include <functional>

#include "gdx/scenes/scene2d/InputListener.hpp"

namespace glimmerfolds::scenes::board {

class SceneBoard;

// The board scene's developer shortcuts: with Shift and Control held (Command instead of Control
// on a Mac), a key jumps between boards, forces a victory or a stall, fires an item or an effect,
// adds coins, resizes the cells or packs the background pictures. The board scene makes one with
// itself; only a developer build (the CMake option GLIMMER_DEVELOPER) attaches it to the stage, so
// the game a player runs has none of these keys. keyDown never marks a key handled.
class BoardDeveloperKeys : public gdx::InputListener {
public:
    // Whether a key is held now (the window's input unless replaced).
    using KeyState = std::function<bool(int keycode)>;

    explicit BoardDeveloperKeys(SceneBoard& scene);

    bool keyDown(gdx::InputEvent& event, int keycode) override;

    // Shift and Control (or Command on a Mac) are both held.
    bool modifiersHeld() const;
    // The key's action, as if the modifiers were held; false for a key without one.
    bool apply(int keycode);

    void setKeyState(KeyState state) { keyState = std::move(state); }

private:
    SceneBoard& scene;
    KeyState keyState;
};

}  // namespace glimmerfolds::scenes::board
