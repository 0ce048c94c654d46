/*
 * Adapts a plain function to the listener interface: onChanged wraps it in a private subclass
 * whose changed, reached through the inherited handle, forwards the event and its target. An empty
 * function is ignored.
 */
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"

namespace gdx {

namespace {
class FunctionChangeListener : public ChangeListener {
public:
    explicit FunctionChangeListener(std::function<void(ChangeEvent&, Actor*)> fn) : fn_(std::move(fn)) {}
    void changed(ChangeEvent& event, Actor* actor) override {
        if (fn_) fn_(event, actor);
    }

private:
    std::function<void(ChangeEvent&, Actor*)> fn_;
};
}  // namespace

std::shared_ptr<ChangeListener> ChangeListener::onChanged(std::function<void(ChangeEvent&, Actor*)> fn) {
    return std::make_shared<FunctionChangeListener>(std::move(fn));
}

}  // namespace gdx
