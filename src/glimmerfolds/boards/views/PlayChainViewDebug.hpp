#pragma once

// PlayChainViewDebug: the play-chain row of the level editor, with debug cells of the board's
// cell size side by side. No fly-back is shown (a slot hidden by a cancel stays hidden until the
// next play, cancel-all or generation) and the cells slide in all together.

#include "glimmerfolds/boards/views/PlayChainView.hpp"

namespace glimmerfolds::boards::views {

class PlayChainViewDebug : public PlayChainView {
public:
    PlayChainViewDebug() = default;

    void update(PlayChain::Operation operation) override;
    void slideAppear() override;
    float getVisualWidth() const override;

protected:
    void createHexagons() override;
    std::shared_ptr<HexagonView> newRowCell(Hexagon& model) const override;
    std::shared_ptr<HexagonView> newFlyBackCopy(Hexagon& model) const override;
};

}  // namespace glimmerfolds::boards::views
