#pragma once

// HexagonView: the actor of one board cell. It observes its Hexagon (it is the cell's first
// attached view) and draws it every frame from the shared regions below.
//
// What a board scene supplies before any board is shown (static, shared by every cell view):
//   - the regions: HexagonView::useRegions(lookup) with a lookup of the "board" atlas fills every
//     table with the game's names ("basehexagonempty", "goalcover", "basehexagonemptyavailable",
//     "<colour>hexagonnormal", "<colour>hexagongoal", "<colour>tintetedcell", the trigger icons
//     "treasurechest_small", "bombsmall", "potion", "arrowup_small", "arrowdown_small",
//     "block_small") and sizes the cover mark; or fill regions() by hand and call
//     setCoverDimensions();
//   - regions().chestHaloBase: the actor "particlesCoinBagHalo", drawn under chest icons once
//     setChestHaloBaseVisible(true);
//   - LocatorGame::provideBlockBrokenCallback: run with the cell view when a bomb breaks its
//     block.
// The view must be shared-owned (std::make_shared); the board view makes one per cell.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdx/scenes/scene2d/Actor.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/services/ProgramResumption.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace gdx {
class Action;
class TextureRegion;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVParticles;
}

namespace glimmerfolds::boards::views {

class HexagonView : public gdx::Actor, public Hexagon::View, public services::IHexagonView {
public:
    using RegionPtr = std::shared_ptr<gdx::TextureRegion>;
    using RegionLookup = std::function<RegionPtr(const std::string& regionName)>;

    // The textures every cell view draws with.
    struct Regions {
        RegionPtr emptyHexagon;     // a free cell
        RegionPtr coverHexagon;     // the mark of a cover-goal cell
        RegionPtr adjacentHexagon;  // where the next scale may go
        std::map<ScaleKind, RegionPtr> takenHexagon;       // a cell holding a scale
        std::map<ScaleKind, RegionPtr> goalHexagon;        // a capture-goal cell holding a scale
        std::map<ScaleKind, RegionPtr> restrictedHexagon;  // the base of a cell taking one kind only
        std::map<std::string, RegionPtr> trigger;          // icon by trigger program name
        std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> chestHaloBase;
        bool chestHaloBaseVisible = false;
    };
    static Regions& regions();
    // Fills every table with the game's region names from `lookup` (missing names stay empty)
    // and sizes the cover mark.
    static void useRegions(const RegionLookup& lookup);
    // The game's colour word of a scale kind in region names ("red", "violet" for MAGENTA, the
    // pink one for ANY); empty for NONE.
    static std::string colourName(ScaleKind kind);

    // The cover mark's size from the free-cell and cover regions, at the current cell width.
    static void setCoverDimensions();
    static void setChestHaloBaseVisible(bool visible) { regions().chestHaloBaseVisible = visible; }

    // Size W x H of the current geometry; nothing attached yet.
    HexagonView();
    ~HexagonView() override;

    // ---- ObjectView ---------------------------------------------------------------------------
    void onAttach(modelview::ObjectModel& model) override;
    void onDetach(modelview::ObjectModel& model) override;
    // MOVED: the animated move; RESUME_PROGRAM: keeps the program and queues its resumption for
    // the end of the column move; BLOCK_BROKEN: the block-broken callback with this view.
    void update(Hexagon::Operation operation, const services::HexagonNotice& notice) override;
    // A column move pushed the cell off the board: the actor hides (and takes no press).
    void hideView() override { setVisible(false); }

    // ---- IHexagonView -------------------------------------------------------------------------
    using gdx::Actor::getX;
    using gdx::Actor::getY;
    using gdx::Actor::setOrigin;
    float getX() const override { return gdx::Actor::getX(); }
    float getY() const override { return gdx::Actor::getY(); }
    void setOrigin(float x, float y) override { gdx::Actor::setOrigin(x, y); }
    void pulse(float scale, float duration) override;

    Hexagon* getModel() const { return hexagon; }
    void setBaseX(float x) { baseX = x; }
    void setBaseY(float y) { baseY = y; }
    float getBaseX() const { return baseX; }
    float getBaseY() const { return baseY; }
    // Where the cell's row and column put it: (baseX + col * (W + tw), baseY + row * H/2).
    float targetX() const;
    float targetY() const;
    // At once to the cell's place.
    virtual void position();
    // Holds COLUMN_MOVE_TERMINATED, waits 1 s, moves to the cell's place over 1 s, releases.
    virtual void positionProgressive();
    // Ends every running column move of this cell at once: the cell stands at its place and each
    // lock the moves held is released. The board's shake calls it before it jitters the cell.
    void finishMove();
    bool isMoving() const { return !moves.empty(); }

    // The paused program waiting for the column move, if any.
    const services::ProgramResumption& getPausedProgram() const { return paused; }
    tarvox::extra::VoidCallbackPtr getColumnMovedCallback() const;

    // Exact hexagon hit test in local coordinates; a hidden cell is never hit.
    gdx::Actor* hit(float x, float y, bool touchable) override;
    void draw(gdx::Batch& batch, float parentAlpha) override;
    void clear() override;

    // The region of a kind in a table: its entry, else the ANY entry, else none (logged once per
    // table and kind).
    static const RegionPtr& regionFor(const std::map<ScaleKind, RegionPtr>& table, ScaleKind kind,
                                      const char* tableName);

protected:
    // The point-in-triangle test of one side of the hexagon: a the outer corner, b the upper and
    // c the lower inner corner.
    static bool inTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy);
    void drawRegion(gdx::Batch& batch, const gdx::TextureRegion& region, float x, float y, float w, float h);

    Hexagon* hexagon = nullptr;
    float baseX = 0;
    float baseY = 0;

private:
    class ResumeCallback;
    void resumePausedProgram();
    // Holds the column-move lock for one action sequence; the last step releases it.
    void holdMoveLock(std::shared_ptr<gdx::Action> steps);
    void endMove(int id);

    services::ProgramResumption paused;
    std::shared_ptr<ResumeCallback> columnMovedCallback;
    struct Move {
        int id;
        std::shared_ptr<gdx::Action> action;
    };
    std::vector<Move> moves;
    int nextMoveId = 0;
};

}  // namespace glimmerfolds::boards::views
