#pragma once

#include <initializer_list>
#include <vector>

#include "gdx/InputProcessor.hpp"

namespace gdx {

// Hands each event to its processors in order until one handles it. Processors are not owned.
// Adding or removing processors from inside an event takes effect from the next event.
class InputMultiplexer : public InputProcessor {
public:
    InputMultiplexer() = default;
    InputMultiplexer(std::initializer_list<InputProcessor*> processors);

    void addProcessor(InputProcessor* processor);
    void addProcessor(int index, InputProcessor* processor);
    void removeProcessor(InputProcessor* processor);
    void removeProcessor(int index);
    void clear() { processors_.clear(); }
    int size() const { return static_cast<int>(processors_.size()); }
    const std::vector<InputProcessor*>& getProcessors() const { return processors_; }
    void setProcessors(std::vector<InputProcessor*> processors);

    bool keyDown(int keycode) override;
    bool keyUp(int keycode) override;
    bool keyTyped(char32_t character) override;
    bool touchDown(int screenX, int screenY, int pointer, int button) override;
    bool touchUp(int screenX, int screenY, int pointer, int button) override;
    bool touchDragged(int screenX, int screenY, int pointer) override;
    bool mouseMoved(int screenX, int screenY) override;
    bool scrolled(float amountX, float amountY) override;

private:
    template <typename F>
    bool dispatch(F&& f);

    std::vector<InputProcessor*> processors_;
};

}  // namespace gdx
