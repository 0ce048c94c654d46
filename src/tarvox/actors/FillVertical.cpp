/*
 * Moves an ImagePartial's vertical fill over time: fill() builds the configured action, begin()
 * records the factor at the start, and update() blends from there to the end value.
 */
#include "tarvox/actors/FillVertical.hpp"

#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "tarvox/actors/ImagePartial.hpp"

namespace tarvox::actors {

std::shared_ptr<FillVertical> FillVertical::fill(float end, float duration, const gdx::Interpolation& interpolation) {
    auto action = gdx::Actions::action<FillVertical>();
    action->setEndFill(end);
    action->setDuration(duration);
    action->setInterpolation(interpolation);
    return action;
}

void FillVertical::reset() {
    gdx::TemporalAction::reset();
    startFill = endFill = 0.0f;
}

void FillVertical::begin() {
    if (auto* image = dynamic_cast<ImagePartial*>(getTarget())) startFill = image->getVerticalFillFactor();
}

// From 1 to 0.2, a percent of 0.5 gives 1 - 0.8 * 0.5 = 0.6.
void FillVertical::update(float percent) {
    if (auto* image = dynamic_cast<ImagePartial*>(getTarget()))
        image->setVerticalFillFactor(startFill + (endFill - startFill) * percent);
}

}  // namespace tarvox::actors
