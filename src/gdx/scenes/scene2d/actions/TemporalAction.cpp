#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

#include "gdx/math/Interpolation.hpp"

namespace gdx {

bool TemporalAction::act(float delta) {
    if (complete_) return true;
    // Released from inside begin or update (it removed itself from its actor): it stops there,
    // as it has no target any more.
    const bool attached = getActor() != nullptr;
    if (!began_) {
        begin();
        began_ = true;
        if (attached && getActor() == nullptr) return true;
    }
    time_ += delta;
    complete_ = time_ >= duration_;
    float percent = complete_ ? 1.0f : time_ / duration_;
    if (interpolation_ != nullptr) percent = interpolation_->apply(percent);
    update(reverse_ ? 1 - percent : percent);
    if (attached && getActor() == nullptr) return true;
    if (complete_) end();
    return complete_;
}

void TemporalAction::restart() {
    time_ = 0;
    began_ = false;
    complete_ = false;
}

void TemporalAction::reset() {
    Action::reset();
    reverse_ = false;
    interpolation_ = nullptr;
}

}  // namespace gdx
