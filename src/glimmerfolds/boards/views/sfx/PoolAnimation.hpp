#pragma once

#include <memory>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "glimmerfolds/boards/views/sfx/WidgetPool.hpp"

namespace glimmerfolds::boards::views::sfx {

// Copies of a frame-animation widget: each new copy has its actions cleared, is hidden,
// inactive, not looping and untouchable, runs at the prototype's frame duration and holds its
// own copies of the prototype's per-frame offsets (so changing one copy's offsets leaves the
// others alone).
class PoolAnimation : public WidgetPool<KORVEL2::actors::widgets::QEVAnimation> {
public:
    using Widget = KORVEL2::actors::widgets::QEVAnimation;

    PoolAnimation(std::shared_ptr<Widget> base, std::shared_ptr<gdx::Group> parent);

protected:
    void prepareCopy(const std::shared_ptr<Widget>& copy) override;
};

}  // namespace glimmerfolds::boards::views::sfx
