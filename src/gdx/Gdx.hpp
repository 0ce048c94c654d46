#pragma once

#include "gdx/Application.hpp"
#include "gdx/Input.hpp"
#include "gdx/backend/Graphics.hpp"

namespace gdx {

// Global access to the running application's graphics, input and application objects. The
// desktop application installs its own while it runs; without one, plain headless objects answer
// (size 0 x 0, delta 0, never inactive), which tests may replace with their own.
class Gdx {
public:
    static Graphics& graphics();
    static Input& input();
    static Application& app();

    // nullptr restores the headless default. The objects are not owned.
    static void setGraphics(Graphics* graphics);
    static void setInput(Input* input);
    static void setApplication(Application* app);
};

}  // namespace gdx
