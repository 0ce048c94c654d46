/*
 * Keeps one replaceable pointer each for graphics, input and application, and answers with a
 * function-local static default, built on first use, when the pointer is null. An installed object
 * must outlive its use here or be replaced, with nullptr for the default, before it dies.
 */
#include "gdx/Gdx.hpp"

namespace gdx {

namespace {
struct Current {
    Graphics* graphics = nullptr;
    Input* input = nullptr;
    Application* app = nullptr;
};
Current& current() {
    static Current c;
    return c;
}
Graphics& defaultGraphics() {
    static Graphics g;
    return g;
}
Input& defaultInput() {
    static Input i;
    return i;
}
Application& defaultApp() {
    static Application a;
    return a;
}
}  // namespace

Graphics& Gdx::graphics() { return current().graphics ? *current().graphics : defaultGraphics(); }
Input& Gdx::input() { return current().input ? *current().input : defaultInput(); }
Application& Gdx::app() { return current().app ? *current().app : defaultApp(); }

void Gdx::setGraphics(Graphics* graphics) { current().graphics = graphics; }
void Gdx::setInput(Input* input) { current().input = input; }
void Gdx::setApplication(Application* app) { current().app = app; }

}  // namespace gdx
