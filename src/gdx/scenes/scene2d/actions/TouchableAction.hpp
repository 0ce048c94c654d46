/*
 * An action holding one touchability value, which act applies to the target; until setTouchable is
 * called the value is Touchable::enabled.
 */
#pragma once

#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

// Sets the target's touchability at once.
class TouchableAction : public Action {
public:
    bool act(float delta) override;
    Touchable getTouchable() const { return touchable_; }
    void setTouchable(Touchable touchable) { touchable_ = touchable; }

private:
    Touchable touchable_ = Touchable::enabled;
};

}  // namespace gdx
