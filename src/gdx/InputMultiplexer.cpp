/*
 * Passes one event along an ordered list of processors and stops at the first that returns true,
 * so an earlier processor can hide events from later ones. The overrides share dispatch(), which
 * walks a snapshot of the list. A processor removed during an event may still be called from that
 * snapshot, so it must stay alive until the event is over.
 */
#include "gdx/InputMultiplexer.hpp"

#include <algorithm>

namespace gdx {

InputMultiplexer::InputMultiplexer(std::initializer_list<InputProcessor*> processors) {
    for (InputProcessor* p : processors) addProcessor(p);
}

void InputMultiplexer::addProcessor(InputProcessor* processor) {
    if (processor != nullptr) processors_.push_back(processor);
}

void InputMultiplexer::addProcessor(int index, InputProcessor* processor) {
    if (processor == nullptr) return;
    // Out-of-range positions move to the nearest end: with 3 processors, index 10 becomes 3
    // (append) and -1 becomes 0 (front).
    index = std::clamp(index, 0, size());
    processors_.insert(processors_.begin() + index, processor);
}

void InputMultiplexer::removeProcessor(InputProcessor* processor) {
    // The list may hold the same processor twice; this takes out the first occurrence and leaves
    // the other.
    auto it = std::find(processors_.begin(), processors_.end(), processor);
    if (it != processors_.end()) processors_.erase(it);
}

void InputMultiplexer::removeProcessor(int index) {
    if (index >= 0 && index < size()) processors_.erase(processors_.begin() + index);
}

void InputMultiplexer::setProcessors(std::vector<InputProcessor*> processors) {
    processors_.clear();
    // Goes through addProcessor() so that null pointers are dropped, which dispatch() relies on
    // when it dereferences each element.
    for (InputProcessor* p : processors) addProcessor(p);
}

template <typename F>
bool InputMultiplexer::dispatch(F&& f) {
    // A copy, so a processor may change the list while it handles the event.
    const std::vector<InputProcessor*> snapshot = processors_;
    for (InputProcessor* p : snapshot) {
        if (f(*p)) return true;
    }
    return false;
}

bool InputMultiplexer::keyDown(int keycode) {
    return dispatch([&](InputProcessor& p) { return p.keyDown(keycode); });
}
bool InputMultiplexer::keyUp(int keycode) {
    return dispatch([&](InputProcessor& p) { return p.keyUp(keycode); });
}
bool InputMultiplexer::keyTyped(char32_t character) {
    return dispatch([&](InputProcessor& p) { return p.keyTyped(character); });
}
bool InputMultiplexer::touchDown(int x, int y, int pointer, int button) {
    return dispatch([&](InputProcessor& p) { return p.touchDown(x, y, pointer, button); });
}
bool InputMultiplexer::touchUp(int x, int y, int pointer, int button) {
    return dispatch([&](InputProcessor& p) { return p.touchUp(x, y, pointer, button); });
}
bool InputMultiplexer::touchDragged(int x, int y, int pointer) {
    return dispatch([&](InputProcessor& p) { return p.touchDragged(x, y, pointer); });
}
bool InputMultiplexer::mouseMoved(int x, int y) {
    return dispatch([&](InputProcessor& p) { return p.mouseMoved(x, y); });
}
bool InputMultiplexer::scrolled(float amountX, float amountY) {
    return dispatch([&](InputProcessor& p) { return p.scrolled(amountX, amountY); });
}

}  // namespace gdx
