#pragma once

// BoardFlyView: when the player presses a free cell, the next scale of the play chain flies from
// its slot in the play-chain row to that cell with a particle trail; when it lands the after-fly
// callback lets the controller apply the play.
//
// What a board scene supplies:
//   - BoardFlyView::baseHexTrail = the actor "baseHexTrail" (a particle widget) before any fly
//     view is made;
//   - the play-chain view attached to the board's chain first (the fly view uses the chain's
//     first view), then BoardFlyView(board, boardView, y of the play-chain bar + 10), added to
//     the stage root above the board view (flying scales go to the fly view's parent);
//   - the controller installs the after-fly callback (BoardDynamics::setBoardFlyView).
// BoardFlyView::NONE() stands in where no flights are shown.

#include <memory>
#include <unordered_map>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/services/IBoardFlyView.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"

namespace KORVEL2::actors::widgets {
class QEVParticles;
}

namespace glimmerfolds::boards::views {

class BoardView;
class PlayChainView;

class BoardFlyView : public KORVEL2::actors::widgets::QEVGroup, public services::IBoardFlyView {
public:
    static constexpr float fly2BoardTime = 0.3f;
    static constexpr float START_SCALE = 0.78f;

    // The prototype of every flight's trail.
    inline static std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> baseHexTrail;
    // A shared fly view with nothing to fly.
    static const std::shared_ptr<BoardFlyView>& NONE();

    BoardFlyView(std::shared_ptr<Board> board, std::shared_ptr<BoardView> boardView, float startY);
    // The empty view NONE is made of.
    BoardFlyView();
    ~BoardFlyView() override;

    // ---- IBoardFlyView --------------------------------------------------------------------------
    void fly(Hexagon& hexagon) override;
    void cancel() override;
    Hexagon* getHexagonAfterFly() const override { return hexagonAfterFly; }
    void setAfterFlyCallback(CallbackPtr callback) override;

    // The next scale flies from its row slot to (x, y) over `time`.
    virtual void fly2Board(float x, float y, float time);
    // Disposes the trails and lets go of every flying cell.
    virtual void dispose() override;
    void draw(gdx::Batch& batch, float parentAlpha) override;

    HexagonView* getHexagonAfterFlyView() const { return hexagonAfterFlyView; }
    const std::vector<std::shared_ptr<HexagonView>>& getFlyHexagonViews() const { return flyHexagonViews; }
    // The trail of a flying cell, or null.
    KORVEL2::actors::widgets::QEVParticles* getTrail(const HexagonView* cell) const;
    // True while some scale is on its way.
    bool isFlying() const { return !inAir.empty(); }
    float getStartY() const { return startY; }

protected:
    // Starts one flight of `cell` (taking `kind`) from (fromX, startY) to (x, y); `slot` is the
    // row slot to hide when it shows (-1: none). The landing reports `landing`.
    void launch(HexagonView& cell, ScaleKind kind, float fromX, float x, float y, float time, int slot,
                const services::ScaleFlight& landing);
    // The landing of a flight whose target has no cell actor, at once.
    void landWithoutFlight(const services::ScaleFlight& report);
    // The target and its view, as fly() records them.
    void recordTarget(Hexagon* hexagon);
    // What the landing step of a flight reports; the player's flights report an empty one.
    virtual services::ScaleFlight landingReport(const services::ScaleFlight& landing) const;

    std::shared_ptr<Board> board;
    std::shared_ptr<BoardView> boardView;
    float startY = 0;
    PlayChain* playChain = nullptr;
    PlayChainView* playChainView = nullptr;
    Hexagon* hexagonAfterFly = nullptr;
    HexagonView* hexagonAfterFlyView = nullptr;
    CallbackPtr afterFlyCallback;
    std::vector<std::unique_ptr<Hexagon>> flyModels;
    std::vector<std::shared_ptr<HexagonView>> flyHexagonViews;
    std::unordered_map<const HexagonView*, std::shared_ptr<KORVEL2::actors::widgets::QEVParticles>> flyTrails;

private:
    struct Flight {
        HexagonView* cell;
        services::ScaleFlight landing;
    };
    void land(HexagonView* cell, bool cancelled);
    void hideTrails();

    std::vector<Flight> inAir;
    bool landing = false;
};

}  // namespace glimmerfolds::boards::views
