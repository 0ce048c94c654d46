#pragma once

// HexagonPlayChainView: one offered scale of the play-chain row.
//
// What a board scene supplies (static, shared): HexagonPlayChainView::useRegions(lookup) with
// the "board" atlas ("<colour>scalesplayable"; MAGENTA is violet, ANY the pink one), or fill
// regions() by hand. imageWidth x imageHeight (74 x 66) is the drawn size.

#include <map>
#include <memory>

#include "glimmerfolds/boards/views/HexagonView.hpp"

namespace glimmerfolds::boards::views {

class HexagonPlayChainView : public HexagonView {
public:
    struct Regions {
        RegionPtr hexagonDefault;  // the red one; nothing draws it
        std::map<ScaleKind, RegionPtr> hexagon;
    };
    static Regions& regions();
    static void useRegions(const RegionLookup& lookup);

    inline static float imageWidth = 74.0f;
    inline static float imageHeight = 66.0f;

    HexagonPlayChainView() = default;

    // The region of a kind: its own, else (logged once per kind) the ANY region, else none.
    static const RegionPtr& getHexagonRegion(ScaleKind kind);

    // The model's kind at imageWidth x imageHeight with the actor's colour, whatever the model's
    // visibility; the batch colour is put back afterwards.
    void draw(gdx::Batch& batch, float parentAlpha) override;
};

}  // namespace glimmerfolds::boards::views
