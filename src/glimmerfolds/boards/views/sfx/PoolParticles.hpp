#pragma once

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "glimmerfolds/boards/views/sfx/WidgetPool.hpp"

namespace glimmerfolds::boards::views::sfx {

// Copies of a particle widget: each new copy has its actions cleared and is hidden, inactive
// (its effect stopped) and untouchable. Every copy ever made is kept for dispose.
class PoolParticles : public WidgetPool<KORVEL2::actors::widgets::QEVParticles> {
public:
    using Widget = KORVEL2::actors::widgets::QEVParticles;

    PoolParticles(std::shared_ptr<Widget> base, std::shared_ptr<gdx::Group> parent);

    // Disposes every copy made so far (their particle effects are released) and forgets them.
    void dispose();
    const std::vector<std::shared_ptr<Widget>>& getToDispose() const { return toDispose; }

protected:
    void prepareCopy(const std::shared_ptr<Widget>& copy) override;

private:
    std::vector<std::shared_ptr<Widget>> toDispose;
};

}  // namespace glimmerfolds::boards::views::sfx
