#pragma once

// Board: the rules engine of one board. It draws nothing.
//
// For controller authors
//   - Build a board with BoardBuilder (or the constructor plus the set-up operations), then
//     install the seven callbacks. Each is a tarvox::extra::SimpleCallback run with one
//     std::any; the payload types are:
//         closePlayCallback, chainFoundAfterPlayCallback   FindChainResults*
//         victoryReachedCallback, stalledCallback           Stats*
//         restoreFromHistoryCallback                        HistoryState*
//         hexagonDestroyedByItemCallback, itemUsedCallback  Hexagon* (typed: TypedCallback<Hexagon*>)
//     The pointers stay valid for the board's life (HistoryState: during the call).
//   - A turn: test isHexagonAvailable(cell), then play(cell). The last scale of the play closes
//     it synchronously (closePlayCallback runs inside play). Load the captured cells into the
//     TriggerVM; when the machine runs dry it calls checkState(), which ends in exactly one of
//     victoryReachedCallback, stalledCallback or a new play chain.
//   - inCurrentPlayChain(cell) / cancelPlayUpTo(cell) / cancelPlay() take scales of the open
//     play back. requestUseItem/useItem apply items; pushHistory/popHistory undo whole plays.
//
// For view authors
//   - Observe the cells (Hexagon::Operation), getPlayChain() (PlayChain::Operation) and
//     getTarget() (Target::Operation) through modelview::ObjectModel::attachView. The model
//     never reads views back; the only direct touch is ObjectViewBase::hideView() on the first
//     view of a cell that a column move pushed off the board.
//   - Cells keep their addresses for the board's whole life (compare them by identity).

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "glimmerfolds/boards/Cells.hpp"
#include "glimmerfolds/boards/Combination.hpp"
#include "glimmerfolds/boards/FindChainResults.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/History.hpp"
#include "glimmerfolds/boards/ItemType.hpp"
#include "glimmerfolds/boards/PlayChain.hpp"
#include "glimmerfolds/boards/ScaleSet.hpp"
#include "glimmerfolds/boards/Shape.hpp"
#include "glimmerfolds/boards/Stats.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/triggers/TriggerDefinition.hpp"
#include "glimmerfolds/boards/triggers/TriggerSet.hpp"
#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards {

class Board {
public:
    using CallbackPtr = std::shared_ptr<tarvox::extra::SimpleCallback>;
    // Run with the cell an item acted on.
    using CellCallbackPtr = tarvox::extra::TypedCallback<Hexagon*>::Ptr;
    static constexpr int MAX_ADJACENT_HEXAGONS = 6;
    using NeighbourBuffer = std::array<int, MAX_ADJACENT_HEXAGONS>;

    // Null arguments are replaced by empty records (no goals, length 0, no restrictions, an
    // empty chain). The goal cells of capture and cover goals are placed at once.
    Board(std::shared_ptr<Shape> shape, std::shared_ptr<Target> target, std::shared_ptr<Combination> combination,
          std::shared_ptr<ScaleSet> restrictions, std::shared_ptr<PlayChain> playChain);
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // ---- set-up ----------------------------------------------------------------------------
    virtual void placeScale(int row, int col, ScaleKind kind);
    virtual void placeScale(const ScaleTriplet& t) { placeScale(t.row, t.col, t.kind); }
    virtual void restrictScale(int row, int col, ScaleKind kind);
    virtual void restrictScale(const ScaleTriplet& t) { restrictScale(t.row, t.col, t.kind); }
    virtual void placeCaptureScale(int row, int col, ScaleKind kind);
    virtual void placeCoverScale(int row, int col);
    virtual void placeTrigger(const triggers::TriggerDefinition& definition);
    virtual void setGoalScales(const Target& target);
    virtual void setCaptureGoalScales(const Goal& goal);
    virtual void setCoverGoalScales(const Goal& goal);
    virtual void setRestrictions(const ScaleSet& set);
    virtual void setStartScales(const ScaleSet& set);
    virtual void setStartScales(int count, const std::vector<ScaleKind>& kinds);
    virtual void setTriggers(const triggers::TriggerSet& set);

    // ---- callbacks -------------------------------------------------------------------------
    virtual void setClosePlayCallback(CallbackPtr cb) { closePlayCallback = orUnset(std::move(cb), "closePlayCallback"); }
    virtual void setChainFoundAfterPlayCallback(CallbackPtr cb) { chainFoundAfterPlayCallback = orUnset(std::move(cb), "chainFoundAfterPlayCallback"); }
    virtual void setVictoryReachedCallback(CallbackPtr cb) { victoryReachedCallback = orUnset(std::move(cb), "victoryReachedCallback"); }
    virtual void setStalledCallback(CallbackPtr cb) { stalledCallback = orUnset(std::move(cb), "stalledCallback"); }
    virtual void setRestoreFromHistoryCallback(CallbackPtr cb) { restoreFromHistoryCallback = orUnset(std::move(cb), "restoreFromHistoryCallback"); }
    virtual void setHexagonDestroyedByItemCallback(CellCallbackPtr cb) { hexagonDestroyedByItemCallback = orUnset(std::move(cb), "hexagonDestroyedByItemCallback"); }
    virtual void setItemUsedCallback(CellCallbackPtr cb) { itemUsedCallback = orUnset(std::move(cb), "itemUsedCallback"); }

    // ---- accessors -------------------------------------------------------------------------
    const std::vector<Hexagon*>& getAdjacentHexagons() const { return adjacentHexagons; }
    Cells& getCells() { return cells; }
    const Cells& getCells() const { return cells; }
    int getCols() const { return cols; }
    int getRows() const { return rows; }
    const Combination& getCombination() const { return *combination; }
    const std::vector<Hexagon*>& getCurrentChain() const { return currentChain; }
    ItemType getItemRequested() const { return itemRequested; }
    const std::vector<Hexagon*>& getNetHexagons() const { return cells.getNetCells(); }
    PlayChain& getPlayChain() const { return *playChain; }
    Stats& getStats() { return stats; }
    const Stats& getStats() const { return stats; }
    Target& getTarget() const { return *target; }
    const Shape& getShape() const { return *shape; }
    const ScaleSet& getRestrictions() const { return *restrictions; }
    const FindChainResults& getFindChainResults() const { return findChainResults; }
    // Null off the grid or where no cell exists.
    virtual Hexagon* getHexagon(int row, int col) const;
    bool inCurrentPlayChain(const Hexagon* cell) const;
    static void loadAdjacentCoordinates(const Hexagon& cell, NeighbourBuffer& rowBuffer, NeighbourBuffer& colBuffer);

    // ---- legality --------------------------------------------------------------------------
    virtual bool isHexagonReleased(const Hexagon* cell) const;
    virtual bool isHexagonCleared(const Hexagon* cell) const;
    virtual bool isHexagonPlayScaleCompatible(const Hexagon* cell, ScaleKind kind) const;
    virtual bool isHexagonPlayScaleCompatible(const Hexagon* cell) const;
    virtual bool isHexagonAdjacent(const Hexagon* cell) const;
    virtual bool isHexagonAvailable(const Hexagon* cell) const;
    virtual bool canPlayOn(const Hexagon* cell) const { return isHexagonAvailable(cell); }
    virtual bool isHexagonClearedAndCompatible(const Hexagon* cell) const;

    // ---- playing ---------------------------------------------------------------------------
    virtual void play(Hexagon* cell);
    virtual void markAdjacentHexagons(const Hexagon* cell);
    virtual void clearAdjacentHexagons();
    virtual void cancelPlay();
    virtual void cancelPlayUpTo(const Hexagon* cell);
    virtual void closePlay();
    virtual void findNewChainsOnBoard();
    virtual void findChainsIncluding(Hexagon* cell);
    virtual void checkIfNewChainAfterPlay(const std::vector<Hexagon*>& cells);
    virtual void checkState();
    virtual void updateState() { checkState(); }
    virtual bool isStalled();
    virtual void generateNewPlayChain() { playChain->generate(); }
    virtual bool victoryReached() const { return target->reached(); }
    virtual void updateStats();
    virtual void clearBoardChains() { currentChain.clear(); }
    virtual void notifyClosePlay();
    virtual void notifyChainFoundAfterPlay();
    virtual void notifyVictory();
    virtual void notifyStalled();

    // ---- items -----------------------------------------------------------------------------
    virtual void requestUseItem(Hexagon* cell, ItemType item);
    virtual void useItem(Hexagon* cell, ItemType item);
    virtual bool canBeDestroyedByItem(const Hexagon* cell) const;
    virtual void updateTargetWithHexagonDestroyedByItem(Hexagon*) {}

    // ---- changes used by trigger programs --------------------------------------------------
    virtual void updateTarget(const Hexagon* cell) { if (cell) target->play(*cell); }
    std::vector<Hexagon*> moveColumn(int col, int direction);
    std::vector<Hexagon*> moveRow(int row, int direction);
    std::optional<std::vector<Hexagon*>> rotateLine(Hexagon* cell, int length, int line, int direction);
    std::vector<Hexagon*> setHexagonsVisibility(bool visible, int count, const std::vector<int>& rowsAndCols);
    std::vector<Hexagon*> hideHexagons(int count, const std::vector<int>& rowsAndCols);
    std::vector<Hexagon*> showHexagons(int count, const std::vector<int>& rowsAndCols);
    std::vector<Hexagon*> switchHexagonsVisibility(int count, const std::vector<int>& rowsAndCols);
    virtual void switchVisible();

    // ---- history ---------------------------------------------------------------------------
    virtual void pushHistory() { history.push(); }
    virtual void popHistory();
    virtual bool canUndoLastPlay() const { return !history.isEmpty(); }
    const History& getHistory() const { return history; }

protected:
    static CallbackPtr orUnset(CallbackPtr cb, const char* name);
    static CellCallbackPtr orUnset(CellCallbackPtr cb, const char* name);

private:
    enum class VisibilityChange { SET, HIDE, SHOW, SWITCH };
    std::vector<Hexagon*> changeVisibility(VisibilityChange change, bool visible, int count, const std::vector<int>& values);
    bool canStartChain(Hexagon* cell, int depth);
    bool onVisitedPath(const Hexagon* cell) const;
    void setStateFromHistory(const HistoryState& state);
    void scaleDestroyedByItem(Hexagon* cell);
    void useSlayer(Hexagon* cell);
    void useSuperSlayer(Hexagon* cell);
    void useHorizontalSlash(Hexagon* cell);
    void useVerticalSlash(Hexagon* cell);
    void useCrossSlash(Hexagon* cell);
    void useRay(Hexagon* cell);
    void useBerserk();
    void useBomb(Hexagon* cell);
    std::vector<Hexagon*> linePositions(const Hexagon& cell, int length, int line) const;
    void warn(const char* text, int row, int col) const;

    std::shared_ptr<Shape> shape;
    std::shared_ptr<Target> target;
    std::shared_ptr<Combination> combination;
    std::shared_ptr<ScaleSet> restrictions;
    std::shared_ptr<PlayChain> playChain;
    int rows;
    int cols;
    Cells cells;
    std::vector<Hexagon*> currentChain;
    FindChainResults findChainResults;
    Stats stats;
    History history;
    std::vector<Hexagon*> adjacentHexagons;
    NeighbourBuffer adjacentRowBuffer{};
    NeighbourBuffer adjacentColBuffer{};
    std::vector<Hexagon*> potentialChain;
    std::vector<Hexagon*> markAsVisited;

protected:
    CallbackPtr closePlayCallback;
    CallbackPtr chainFoundAfterPlayCallback;
    CallbackPtr victoryReachedCallback;
    CallbackPtr stalledCallback;
    CallbackPtr restoreFromHistoryCallback;
    CellCallbackPtr hexagonDestroyedByItemCallback;
    CellCallbackPtr itemUsedCallback;

private:
    ItemType itemRequested = ItemType::NONE;
};

}  // namespace glimmerfolds::boards
