/*
 * Draws an offered scale from a region table of its own, apart from the board cells' table.
 * useRegions() fills the table from an atlas lookup, getHexagonRegion() picks the entry for the
 * model's kind, and draw() paints it. Until the table is filled, nothing is drawn.
 */
#include "glimmerfolds/boards/views/HexagonPlayChainView.hpp"

#include <set>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace glimmerfolds::boards::views {

HexagonPlayChainView::Regions& HexagonPlayChainView::regions() {
    static Regions r;
    return r;
}

void HexagonPlayChainView::useRegions(const RegionLookup& lookup) {
    Regions& r = regions();
    r.hexagonDefault = lookup("redscalesplayable");
    r.hexagon.clear();
    for (ScaleKind kind : ScaleKinds::VALUES()) {
        const std::string colour = colourName(kind);
        if (colour.empty()) continue;
        if (auto region = lookup(colour + "scalesplayable")) r.hexagon[kind] = region;
    }
}

// The returned reference may point into the shared table, so it must not be kept across
// useRegions(), which clears that table.
const HexagonView::RegionPtr& HexagonPlayChainView::getHexagonRegion(ScaleKind kind) {
    const auto& table = regions().hexagon;
    auto it = table.find(kind);
    if (it != table.end() && it->second) return it->second;
    static std::set<ScaleKind> reported;
    if (reported.insert(kind).second)
        gdx::Log::info("HexagonPlayChainView", "Unknown scale kind: " + std::string(ScaleKinds::name(kind)));
    // Asking for ANY directly gives the pink entry, or an empty pointer that draw() skips.
    return regionFor(table, ScaleKind::ANY, "play-chain");
}

void HexagonPlayChainView::draw(gdx::Batch& batch, float parentAlpha) {
    if (!hexagon) return;
    const RegionPtr& region = getHexagonRegion(hexagon->getScaleKind());
    if (!region) return;
    // The row fades its scales in as they slide: draw with the actor's alpha, then put the
    // batch colour back.
    const gdx::Color before = batch.getColor();
    const gdx::Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    drawRegion(batch, *region, getX(), getY(), imageWidth, imageHeight);
    batch.setColor(before);
}

}  // namespace glimmerfolds::boards::views
