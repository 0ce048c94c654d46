#pragma once

#include <memory>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "glimmerfolds/boards/views/sfx/WidgetPool.hpp"

namespace glimmerfolds::boards::views::sfx {

// Copies of an image widget: each new copy has its actions cleared and is hidden and
// untouchable.
class PoolImage : public WidgetPool<KORVEL2::actors::widgets::QEVImage> {
public:
    using Widget = KORVEL2::actors::widgets::QEVImage;

    PoolImage(std::shared_ptr<Widget> base, std::shared_ptr<gdx::Group> parent);

protected:
    void prepareCopy(const std::shared_ptr<Widget>& copy) override;
};

}  // namespace glimmerfolds::boards::views::sfx
