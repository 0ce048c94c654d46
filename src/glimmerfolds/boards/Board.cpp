/*
 * Runs a board of hexagonal cells: setting it up, placing a chain of scales, finding the groups
 * this forms, applying items and trigger effects, and restoring earlier states. play() fills one
 * cell at a time; the last scale leads to closePlay(), which searches for groups and runs a
 * callback. checkState() is a separate step that reports victory or a stall or asks for the next
 * chain. currentChain and adjacentHexagons describe the play in progress, while potentialChain and
 * markAsVisited are scratch space for the searches.
 */
#include "glimmerfolds/boards/Board.hpp"

#include <algorithm>
#include <string>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/Utils.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"
#include "tarvox/extra/SimpleCallbackUnset.hpp"

namespace glimmerfolds::boards {

using triggers::Trigger;
using triggers::TriggerProgram;
using triggers::TriggerProgramTable;

namespace {

// Replaces a null part with a default-constructed one, so the constructor and the methods below
// can dereference shape, target and the rest unchecked.
template <typename T>
std::shared_ptr<T> orEmpty(std::shared_ptr<T> p) {
    return p ? std::move(p) : std::make_shared<T>();
}

std::shared_ptr<PlayChain> orEmptyChain(std::shared_ptr<PlayChain> p) {
    return p ? std::move(p) : std::make_shared<PlayChain>(0, std::vector<ScaleKind>{});
}

}  // namespace

Board::CallbackPtr Board::orUnset(CallbackPtr cb, const char* name) {
    return cb ? std::move(cb) : tarvox::extra::SimpleCallbackUnset::make("Board", name);
}

Board::CellCallbackPtr Board::orUnset(CellCallbackPtr cb, const char* name) {
    return cb ? std::move(cb) : tarvox::extra::TypedCallback<Hexagon*>::unset("Board", name);
}

// Members are initialized in the order the class declares them, not the order written here. rows,
// cols and cells read shape, so shape has to be declared ahead of them.
Board::Board(std::shared_ptr<Shape> s, std::shared_ptr<Target> t, std::shared_ptr<Combination> c,
             std::shared_ptr<ScaleSet> r, std::shared_ptr<PlayChain> p)
    : shape(orEmpty(std::move(s))),
      target(orEmpty(std::move(t))),
      combination(orEmpty(std::move(c))),
      restrictions(orEmpty(std::move(r))),
      playChain(orEmptyChain(std::move(p))),
      rows(shape->rows),
      cols(shape->cols),
      cells(*shape),
      history(*this),
      closePlayCallback(orUnset(CallbackPtr(), "closePlayCallback")),
      chainFoundAfterPlayCallback(orUnset(CallbackPtr(), "chainFoundAfterPlayCallback")),
      victoryReachedCallback(orUnset(CallbackPtr(), "victoryReachedCallback")),
      stalledCallback(orUnset(CallbackPtr(), "stalledCallback")),
      restoreFromHistoryCallback(orUnset(CallbackPtr(), "restoreFromHistoryCallback")),
      hexagonDestroyedByItemCallback(orUnset(CellCallbackPtr(), "hexagonDestroyedByItemCallback")),
      itemUsedCallback(orUnset(CellCallbackPtr(), "itemUsedCallback")) {
    adjacentHexagons.reserve(MAX_ADJACENT_HEXAGONS);
    currentChain.reserve(static_cast<std::size_t>(playChain->getChainSize()));
    // Only the goals reach the cells here; restrictions, start scales and triggers wait for their
    // own set calls.
    setGoalScales(*target);
}

void Board::warn(const char* text, int row, int col) const {
    gdx::Log::info("BasicBoard", std::string(text) + std::to_string(row) + "," + std::to_string(col));
}

// ---- set-up ---------------------------------------------------------------------------------

void Board::placeScale(int row, int col, ScaleKind kind) {
    Hexagon* cell = getHexagon(row, col);
    // A null cell does not count as cleared either, so coordinates off the grid end here and the
    // pointer can be used below.
    if (!isHexagonCleared(cell)) {
        warn("WARNING: placeScale could NOT place scale on non-cleared Hexagon: ", row, col);
        return;
    }
    cell->take(kind);
}

void Board::restrictScale(int row, int col, ScaleKind kind) {
    Hexagon* cell = getHexagon(row, col);
    if (!isHexagonCleared(cell)) {
        warn("WARNING: placeScale could NOT restrict scale on non-cleared Hexagon: ", row, col);
        return;
    }
    // A restricted cell no longer counts as cleared, so later calls to placeScale, placeCoverScale
    // and placeTrigger refuse it; in play it still accepts the matching kind.
    cell->setRestricted(kind);
}

void Board::placeCaptureScale(int row, int col, ScaleKind kind) {
    Hexagon* cell = getHexagon(row, col);
    // A cell that is already a capture goal is accepted too, although its scale means it is no
    // longer cleared. Setting the same goal again replaces scale and trigger.
    if (!(isHexagonCleared(cell) || (cell && cell->isCaptureGoal()))) {
        warn("WARNING: placeCaptureScale could NOT place scale on non-cleared Hexagon: ", row, col);
        return;
    }
    cell->take(kind);
    cell->setTrigger(Trigger::CAPTURE_GOAL());
}

void Board::placeCoverScale(int row, int col) {
    Hexagon* cell = getHexagon(row, col);
    if (!isHexagonCleared(cell)) {
        warn("WARNING: placeCoverScale could NOT place cover on non-cleared Hexagon: ", row, col);
        return;
    }
    cell->setTrigger(Trigger::COVER_GOAL());
}

void Board::placeTrigger(const triggers::TriggerDefinition& definition) {
    Hexagon* cell = getHexagon(definition.row, definition.col);
    if (!isHexagonCleared(cell)) {
        warn("WARNING: placeTrigger could NOT place trigger on non-cleared Hexagon: ", definition.row, definition.col);
        return;
    }
    auto program = TriggerProgramTable::get(definition.program);
    // An unknown program name is logged as an error, and the cell keeps the trigger it had.
    if (!program) {
        gdx::Log::error("BasicBoard", "WARNING: placeTrigger skipped unknown trigger program \"" + definition.program +
                                          "\" at " + std::to_string(definition.row) + "," + std::to_string(definition.col));
        return;
    }
    cell->setTrigger(Trigger::forProgram(program));
}

void Board::setGoalScales(const Target& t) {
    for (const auto& goal : t.getGoals()) {
        if (goal->getKind() == Goal::Kind::CAPTURE)
            setCaptureGoalScales(*goal);
        else if (goal->getKind() == Goal::Kind::COVER)
            setCoverGoalScales(*goal);
    }
}

void Board::setCaptureGoalScales(const Goal& goal) {
    // The cast is unchecked and relies on setGoalScales having tested getKind() first.
    const auto& capture = static_cast<const GoalCapture&>(goal);
    for (const Coordinate& c : capture.coordinates) placeCaptureScale(c.first, c.second, capture.scaleKind);
}

void Board::setCoverGoalScales(const Goal& goal) {
    const auto& cover = static_cast<const GoalCover&>(goal);
    for (const Coordinate& c : cover.coordinates) placeCoverScale(c.first, c.second);
}

void Board::setRestrictions(const ScaleSet& set) {
    for (const ScaleTriplet& t : set.scales) restrictScale(t);
}

void Board::setStartScales(const ScaleSet& set) {
    for (const ScaleTriplet& t : set.scales) placeScale(t);
}

void Board::setStartScales(int count, const std::vector<ScaleKind>& kinds) {
    std::vector<Hexagon*> candidates;
    // Restricted and goal cells are kept out of the choice. The triplets ScaleSet makes from the
    // rest go through the overload above.
    for (Hexagon* cell : getNetHexagons())
        if (!cell->isRestricted() && !cell->isCaptureGoal() && !cell->isCoverGoal()) candidates.push_back(cell);
    setStartScales(ScaleSet(candidates, count, kinds));
}

void Board::setTriggers(const triggers::TriggerSet& set) {
    for (const auto& d : set.triggers) placeTrigger(d);
}

// ---- accessors ------------------------------------------------------------------------------

Hexagon* Board::getHexagon(int row, int col) const {
    // Both limits must be tested before the index is formed: with 5 columns, (2,3) is slot 13, but
    // (2,5) would silently be slot 15, which belongs to (3,0). The slot itself can also be null,
    // so callers test the result.
    if (row < 0 || col < 0 || row >= rows || col >= cols) return nullptr;
    return cells.getCells()[static_cast<std::size_t>(row * cols + col)];
}

bool Board::inCurrentPlayChain(const Hexagon* cell) const {
    return cell && std::find(currentChain.begin(), currentChain.end(), cell) != currentChain.end();
}

void Board::loadAdjacentCoordinates(const Hexagon& cell, NeighbourBuffer& rowBuffer, NeighbourBuffer& colBuffer) {
    // Touching cells of one column are two rows apart; the other four neighbours sit one row and
    // one column away. For (4,3) they are (2,3), (3,4), (5,4), (6,3), (3,2) and (5,2). No limits
    // are checked here; getHexagon turns outside positions into null.
    const int r = cell.getRow(), c = cell.getCol();
    rowBuffer = {r - 2, r - 1, r + 1, r + 2, r - 1, r + 1};
    colBuffer = {c, c + 1, c + 1, c, c - 1, c - 1};
}

// ---- legality -------------------------------------------------------------------------------

bool Board::isHexagonReleased(const Hexagon* cell) const {
    // The basic condition for taking a cell: present, visible, untaken and without the BLOCK
    // program. Restrictions are judged separately, since they depend on the scale kind.
    return cell && cell->isVisible() && !cell->isTaken() && cell->getTrigger()->getProgram() != TriggerProgram::BLOCK();
}

// Stricter than released: a restricted cell is ruled out whatever its kind. The set-up methods use
// this, while play uses the kind-aware tests below.
bool Board::isHexagonCleared(const Hexagon* cell) const { return isHexagonReleased(cell) && !cell->isRestricted(); }

bool Board::isHexagonPlayScaleCompatible(const Hexagon* cell, ScaleKind kind) const {
    return cell && (cell->getRestriction() == ScaleKind::NONE || cell->getRestriction() == kind);
}

bool Board::isHexagonPlayScaleCompatible(const Hexagon* cell) const {
    return isHexagonPlayScaleCompatible(cell, playChain->getNextScaleKind());
}

bool Board::isHexagonAdjacent(const Hexagon* cell) const {
    // The first scale of a chain may go anywhere, so even a null cell passes here;
    // isHexagonAvailable rejects null through its released test.
    return playChain->inFirstPlay() || (cell && cell->isAdjacent());
}

bool Board::isHexagonAvailable(const Hexagon* cell) const {
    return isHexagonReleased(cell) && isHexagonPlayScaleCompatible(cell) && isHexagonAdjacent(cell);
}

bool Board::isHexagonClearedAndCompatible(const Hexagon* cell) const {
    // Adjacency is left out because markAdjacentHexagons uses this to decide which cells get the
    // flag. A restricted cell passes when the next scale matches.
    return isHexagonReleased(cell) && isHexagonPlayScaleCompatible(cell);
}

// ---- playing --------------------------------------------------------------------------------

void Board::play(Hexagon* cell) {
    if (playChain->isPlayCompleted()) {
        gdx::Log::info("BasicBoard", "Trying to play although playChain is exhausted.");
        return;
    }
    // Just null and an exhausted chain are refused; whether the cell is available has to be
    // checked with isHexagonAvailable before the call.
    if (!cell) return;
    // Order matters: the kind is read before playChain->play() moves on, and the neighbours are
    // marked after it, so they are tested against the following scale.
    cell->take(playChain->getNextScaleKind());
    currentChain.push_back(cell);
    playChain->play();
    if (playChain->isPlayCompleted())
        closePlay();
    else
        markAdjacentHexagons(cell);
}

void Board::markAdjacentHexagons(const Hexagon* cell) {
    clearAdjacentHexagons();
    if (!cell) return;
    loadAdjacentCoordinates(*cell, adjacentRowBuffer, adjacentColBuffer);
    for (int i = 0; i < MAX_ADJACENT_HEXAGONS; ++i) {
        Hexagon* n = getHexagon(adjacentRowBuffer[static_cast<std::size_t>(i)], adjacentColBuffer[static_cast<std::size_t>(i)]);
        if (isHexagonClearedAndCompatible(n)) {
            n->setAdjacent(true);
            adjacentHexagons.push_back(n);
        }
    }
}

void Board::clearAdjacentHexagons() {
    // The list remembers which cells were flagged, so the board need not be scanned. Flag and list
    // must change together, or a flag would stay set.
    for (Hexagon* cell : adjacentHexagons) cell->setAdjacent(false);
    adjacentHexagons.clear();
}

void Board::cancelPlay() {
    playChain->cancelAll();
    for (Hexagon* cell : currentChain) cell->release();
    currentChain.clear();
    clearAdjacentHexagons();
}

void Board::cancelPlayUpTo(const Hexagon* cell) {
    auto it = std::find(currentChain.begin(), currentChain.end(), cell);
    if (it == currentChain.end()) return;
    // Removes from the end back to and including the cell. In a chain of 4 with the cell at index
    // 1, j runs 3, 2, 1, flyBackSFX gets 0, 1, 2 with a count of 3, and one scale remains.
    const int i = static_cast<int>(it - currentChain.begin());
    const int last = static_cast<int>(currentChain.size()) - 1;
    const int count = static_cast<int>(currentChain.size()) - i;
    for (int j = last; j >= i; --j) {
        playChain->cancel();
        Hexagon* removed = currentChain.back();
        currentChain.pop_back();
        // Runs before release(), while the cell still holds the scale being returned.
        playChain->flyBackSFX(removed, last - j, count);
        removed->release();
    }
    clearAdjacentHexagons();
    if (!currentChain.empty()) markAdjacentHexagons(currentChain.back());
}

// The search needs currentChain, so it runs before the clear. The callback then sees an empty
// chain and stats without this play, because updateStats() comes last and counts what
// findChainResults holds by then.
void Board::closePlay() {
    clearAdjacentHexagons();
    findNewChainsOnBoard();
    currentChain.clear();
    notifyClosePlay();
    updateStats();
}

void Board::findNewChainsOnBoard() {
    findChainResults.clear();
    // Groups are grown from the cells just played, and combination decides whether a group counts.
    for (Hexagon* cell : currentChain) {
        if (!cell->isTaken()) continue;
        potentialChain.clear();
        potentialChain.push_back(cell);
        findChainsIncluding(cell);
        if (combination->isValid(potentialChain)) findChainResults.addChain(potentialChain);
    }
}

void Board::findChainsIncluding(Hexagon* cell) {
    // Local buffers are required: the recursion below loads new neighbours while this loop is
    // still reading its own.
    NeighbourBuffer rowsBuf{}, colsBuf{};
    loadAdjacentCoordinates(*cell, rowsBuf, colsBuf);
    for (int i = 0; i < MAX_ADJACENT_HEXAGONS; ++i) {
        Hexagon* n = getHexagon(rowsBuf[static_cast<std::size_t>(i)], colsBuf[static_cast<std::size_t>(i)]);
        // Compatibility is tested against the cell being expanded, not the starting one, so a
        // group grows link by link.
        if (!n || !n->isCompatibleWith(cell)) continue;
        // potentialChain doubles as the visited list, which ends the recursion; callers must put
        // the starting cell in it first.
        if (std::find(potentialChain.begin(), potentialChain.end(), n) != potentialChain.end()) continue;
        potentialChain.push_back(n);
        findChainsIncluding(n);
    }
}

// Works on a given list outside a normal play, so null, empty and hidden cells are skipped. Chains
// are added to the stats here, since updateStats() would also count a play. The callback runs even
// when nothing was found.
void Board::checkIfNewChainAfterPlay(const std::vector<Hexagon*>& list) {
    findChainResults.clear();
    for (Hexagon* cell : list) {
        if (!cell || !cell->isTaken() || !cell->isVisible()) continue;
        potentialChain.clear();
        potentialChain.push_back(cell);
        findChainsIncluding(cell);
        if (combination->isValid(potentialChain)) {
            findChainResults.addChain(potentialChain);
            stats.chainCount += 1;
        }
    }
    notifyChainFoundAfterPlay();
}

// Victory is tested first, so a board that is both won and without moves is reported as won. A new
// play chain is made only when play goes on.
void Board::checkState() {
    if (victoryReached())
        notifyVictory();
    else if (isStalled())
        notifyStalled();
    else
        generateNewPlayChain();
}

bool Board::onVisitedPath(const Hexagon* cell) const {
    return std::find(markAsVisited.begin(), markAsVisited.end(), cell) != markAsVisited.end();
}

bool Board::isStalled() {
    // Tries a full chain from the untaken cells and stops at the first that works. The path list
    // must be empty between attempts, since cells left on it would be treated as used.
    markAsVisited.clear();
    const int depth = playChain->getChainSize();
    for (Hexagon* cell : getNetHexagons()) {
        if (cell->isTaken()) continue;
        if (!markAsVisited.empty()) {
            gdx::Log::info("BasicBoard", "Stalled detection failure: stack is not empty!");
            return true;
        }
        if (canStartChain(cell, depth)) {
            gdx::Log::info("STALLED?", "You can play at (" + std::to_string(cell->getRow()) + "," +
                                           std::to_string(cell->getCol()) + ")");
            return false;
        }
    }
    return true;
}

bool Board::canStartChain(Hexagon* cell, int depth) {
    if (!cell || depth <= 0 || onVisitedPath(cell)) return false;
    // depth is the number of scales still to place. With a chain of 3, depths 3, 2 and 1 give
    // offsets 0, 1 and 2, so each step tests the kind due at that point.
    const ScaleKind kind = playChain->getOffsetScaleKind(playChain->getChainSize() - depth);
    if (!isHexagonReleased(cell) || !isHexagonPlayScaleCompatible(cell, kind)) return false;
    if (depth == 1) return true;
    markAsVisited.push_back(cell);
    NeighbourBuffer rowsBuf{}, colsBuf{};
    loadAdjacentCoordinates(*cell, rowsBuf, colsBuf);
    bool found = false;
    for (int i = 0; i < MAX_ADJACENT_HEXAGONS && !found; ++i)
        found = canStartChain(getHexagon(rowsBuf[static_cast<std::size_t>(i)], colsBuf[static_cast<std::size_t>(i)]), depth - 1);
    // The cell is taken off again after its neighbours were tried, so another route may pass
    // through it and isStalled() finds the list empty.
    markAsVisited.pop_back();
    return found;
}

void Board::updateStats() {
    stats.playCount += 1;
    stats.chainCount += static_cast<int>(findChainResults.getAllChains().size());
}

// The callback receives the address of a board member, not a copy. findChainResults is cleared by
// the next search, so a listener that needs the results later has to copy them.
void Board::notifyClosePlay() { closePlayCallback->run(&findChainResults); }
void Board::notifyChainFoundAfterPlay() { chainFoundAfterPlayCallback->run(&findChainResults); }
void Board::notifyVictory() { victoryReachedCallback->run(&stats); }
void Board::notifyStalled() {
    gdx::Log::info("STALLED?", "You are stalled! Use item to clear board or click on RESIGN button.");
    stalledCallback->run(&stats);
}

// ---- items ----------------------------------------------------------------------------------

void Board::requestUseItem(Hexagon* cell, ItemType item) {
    // Stored before the callback so a listener can already rely on it; the effect itself happens
    // in useItem().
    itemRequested = item;
    itemUsedCallback->run(cell);
}

void Board::useItem(Hexagon* cell, ItemType item) {
    switch (item) {
        case ItemType::SLAYER: if (cell) useSlayer(cell); break;
        case ItemType::SUPER_SLAYER: if (cell) useSuperSlayer(cell); break;
        case ItemType::HORIZONTAL_SLASH: if (cell) useHorizontalSlash(cell); break;
        case ItemType::VERTICAL_SLASH: if (cell) useVerticalSlash(cell); break;
        case ItemType::CROSS_SLASH: if (cell) useCrossSlash(cell); break;
        case ItemType::RAY: if (cell) useRay(cell); break;
        case ItemType::BERSERK: useBerserk(); break;
        case ItemType::BOMB: if (cell) useBomb(cell); break;
        default: break;
    }
    // Reached for an ignored item or a null cell as well, so the request is cleared and the state
    // checked again in those cases too.
    itemRequested = ItemType::NONE;
    checkState();
}

bool Board::canBeDestroyedByItem(const Hexagon* cell) const {
    // Capture goals and scales of the unfinished chain are protected; the latter are given back
    // through cancelPlay().
    return cell && cell->isTaken() && !cell->isCaptureGoal() && !inCurrentPlayChain(cell);
}

void Board::scaleDestroyedByItem(Hexagon* cell) {
    if (!canBeDestroyedByItem(cell)) return;
    // The callback and the goals are served before release(), while the cell still holds its
    // scale.
    hexagonDestroyedByItemCallback->run(cell);
    updateTargetWithHexagonDestroyedByItem(cell);
    cell->release();
}

void Board::useSlayer(Hexagon* cell) {
    scaleDestroyedByItem(cell);
    NeighbourBuffer rowsBuf{}, colsBuf{};
    loadAdjacentCoordinates(*cell, rowsBuf, colsBuf);
    for (int i = 0; i < MAX_ADJACENT_HEXAGONS; ++i)
        scaleDestroyedByItem(getHexagon(rowsBuf[static_cast<std::size_t>(i)], colsBuf[static_cast<std::size_t>(i)]));
}

void Board::useSuperSlayer(Hexagon* cell) {
    scaleDestroyedByItem(cell);
    NeighbourBuffer rowsBuf{}, colsBuf{};
    loadAdjacentCoordinates(*cell, rowsBuf, colsBuf);
    for (int i = 0; i < MAX_ADJACENT_HEXAGONS; ++i) {
        Hexagon* n = getHexagon(rowsBuf[static_cast<std::size_t>(i)], colsBuf[static_cast<std::size_t>(i)]);
        // Away from the edges the overlapping slayers cover 19 cells: the centre, its 6 neighbours
        // and 12 beyond. Cells hit twice are already released the second time, so they are not
        // reported again.
        if (n) useSlayer(n);
    }
}

void Board::useHorizontalSlash(Hexagon* cell) {
    scaleDestroyedByItem(cell);
    const int row = cell->getRow();
    for (int c = 0; c < cols; ++c) scaleDestroyedByItem(getHexagon(row, c));
}

void Board::useVerticalSlash(Hexagon* cell) {
    scaleDestroyedByItem(cell);
    const int col = cell->getCol();
    for (int r = 0; r < rows; ++r) scaleDestroyedByItem(getHexagon(r, col));
}

void Board::useCrossSlash(Hexagon* cell) {
    scaleDestroyedByItem(cell);
    const int row = cell->getRow(), col = cell->getCol();
    for (int c = 0; c < cols; ++c) scaleDestroyedByItem(getHexagon(row, c));
    for (int r = 0; r < rows; ++r) scaleDestroyedByItem(getHexagon(r, col));
}

void Board::useRay(Hexagon* cell) {
    scaleDestroyedByItem(cell);
    std::vector<Hexagon*> order = getNetHexagons();
    Utils::shuffle(order);
    int strikes = 0;
    for (Hexagon* c : order) {
        if (strikes >= 5) break;
        if (c->getRow() == cell->getRow() && c->getCol() == cell->getCol()) continue;
        // Untaken cells do not use up one of the five strikes, including those emptied by an
        // earlier strike. A taken capture goal does: it stays, but its neighbours are hit.
        if (!c->isTaken()) continue;
        useSlayer(c);
        ++strikes;
    }
}

void Board::useBerserk() {
    for (Hexagon* cell : getNetHexagons()) scaleDestroyedByItem(cell);
}

void Board::useBomb(Hexagon* cell) {
    const int row = cell->getRow(), col = cell->getCol();
    // Breaks blocks in the row and column and leaves scales alone. The crossing cell is visited
    // twice, but by then its trigger is the default one.
    auto breakBlock = [](Hexagon* c) {
        if (!c || !c->getTrigger()->getProgram() || c->getTrigger()->getProgram()->getTag() != "BLOCK") return;
        c->setTrigger(Trigger::DEFAULT());
        c->notifyView(Hexagon::Operation::BLOCK_BROKEN);
    };
    for (int c = 0; c < cols; ++c) breakBlock(getHexagon(row, c));
    for (int r = 0; r < rows; ++r) breakBlock(getHexagon(r, col));
}

// ---- changes used by trigger programs -------------------------------------------------------

std::vector<Hexagon*> Board::moveColumn(int col, int direction) {
    std::vector<Hexagon*> column;
    if (col < 0 || col >= cols) return column;
    for (int r = 0; r < rows; ++r) {
        Hexagon* cell = getHexagon(r, col);
        if (!cell) continue;
        column.push_back(cell);
        // The whole column is emptied before a slot is refilled, so a moving cell cannot overwrite
        // another that has yet to move.
        cells.set(r * cols + col, nullptr);
    }
    // Two rows is one step within a column, as in loadAdjacentCoordinates. With 6 rows and a
    // positive direction, rows 0 and 2 go to 2 and 4, while row 4 would reach 6 and is hidden.
    const int delta = direction > 0 ? 2 : -2;
    struct Move {
        Hexagon* cell;
        int from;
        int to;
    };
    std::vector<Move> moves;
    for (Hexagon* cell : column) {
        const int to = cell->getRow() + delta;
        if (to >= 0 && to < rows) {
            moves.push_back({cell, cell->getRow(), to});
        } else {
            cell->setVisible(false);
            if (!cell->getViews().empty()) cell->getViews().front()->hideView();
        }
    }
    auto moveGoals = [&](const Move& m) {
        for (const auto& goal : target->getGoals()) goal->targetChanged(m.from, col, m.to, col);
    };
    // Goals follow from the leading end. Moving down, doing 0 to 2 before 2 to 4 would let a goal
    // coordinate from row 0 be carried on to row 4.
    if (delta > 0)
        for (auto it = moves.rbegin(); it != moves.rend(); ++it) moveGoals(*it);
    else
        for (const Move& m : moves) moveGoals(m);
    for (const Move& m : moves) {
        const int index = m.to * cols + col;
        cells.set(index, m.cell);
        m.cell->relocate(index, m.to, col);
        m.cell->notifyView(Hexagon::Operation::MOVED);
    }
    cells.findNetCells();
    return column;
}

std::vector<Hexagon*> Board::moveRow(int, int) {
    std::vector<Hexagon*> none;
    none.reserve(static_cast<std::size_t>(std::max(cols, 0)));
    return none;
}

std::vector<Hexagon*> Board::linePositions(const Hexagon& cell, int length, int line) const {
    std::vector<Hexagon*> out;
    int dr = 0, dc = 0;
    switch (line) {
        case 0: dc = 1; break;
        case 1: dr = -1; break;
        case 2: dc = -1; break;
        case 3: dr = 1; break;
        default: return out;
    }
    int r = cell.getRow(), c = cell.getCol();
    for (int k = 0; k < length; ++k) {
        r += dr;
        c += dc;
        if (r < 0 || c < 0 || r >= rows || c >= cols) break;
        Hexagon* h = getHexagon(r, c);
        // Empty slots and fixed cells use up a step but are not returned, so the result may be
        // shorter than length.
        if (h && !h->isFixed()) out.push_back(h);
    }
    return out;
}

std::optional<std::vector<Hexagon*>> Board::rotateLine(Hexagon* cell, int length, int line, int direction) {
    if (!cell) return std::nullopt;
    std::vector<Hexagon*> source = linePositions(*cell, length, line);
    int targetLine = 0;
    if (line >= 0 && line <= 3) targetLine = direction > 0 ? (line + 1) % 4 : (line + 3) % 4;
    std::vector<Hexagon*> targetCells = linePositions(*cell, length, targetLine);
    // Cells are paired by position in the two lists, so unequal lengths cannot be matched. Nothing
    // has changed yet at this point.
    if (source.size() != targetCells.size()) {
        gdx::Log::info("Board:rotateLine", "Rotation mismatch! Source: " + std::to_string(source.size()) +
                                               ", Target: " + std::to_string(targetCells.size()));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        Hexagon* s = source[i];
        Hexagon* t = targetCells[i];
        const int index = t->getIndex(), row = t->getRow(), col = t->getCol();
        // Sent before relocate(), while the cell still has its old position; the notice carries
        // the destination cell.
        s->notifyView(Hexagon::Operation::ROTATED, services::HexagonNotice{t, {}});
        cells.set(index, s);
        s->relocate(index, row, col);
    }
    return source;
}

std::vector<Hexagon*> Board::changeVisibility(VisibilityChange change, bool visible, int count,
                                              const std::vector<int>& values) {
    std::vector<Hexagon*> out;
    // count is the number of values, not of pairs. With 5 values the loop uses indexes 0-1 and 2-3
    // and ignores the last one.
    const int n = std::min(count, static_cast<int>(values.size()));
    for (int i = 0; i + 1 < n; i += 2) {
        Hexagon* cell = getHexagon(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(i + 1)]);
        if (!cell) continue;
        switch (change) {
            case VisibilityChange::SET: cell->setVisible(visible); break;
            case VisibilityChange::HIDE: cell->setVisible(false); break;
            case VisibilityChange::SHOW: cell->setVisible(true); break;
            // A cell listed twice is switched twice, ending as it began, and appears twice in the
            // result.
            case VisibilityChange::SWITCH: cell->setVisible(!cell->isVisible()); break;
        }
        cell->notifyView(Hexagon::Operation::VISIBILITY_SET);
        out.push_back(cell);
    }
    return out;
}

std::vector<Hexagon*> Board::setHexagonsVisibility(bool visible, int count, const std::vector<int>& v) {
    return changeVisibility(VisibilityChange::SET, visible, count, v);
}
std::vector<Hexagon*> Board::hideHexagons(int count, const std::vector<int>& v) {
    return changeVisibility(VisibilityChange::HIDE, false, count, v);
}
std::vector<Hexagon*> Board::showHexagons(int count, const std::vector<int>& v) {
    return changeVisibility(VisibilityChange::SHOW, true, count, v);
}
std::vector<Hexagon*> Board::switchHexagonsVisibility(int count, const std::vector<int>& v) {
    return changeVisibility(VisibilityChange::SWITCH, false, count, v);
}

void Board::switchVisible() {
    for (Hexagon* cell : getNetHexagons()) {
        cell->setVisible(!cell->isVisible());
        cell->notifyView(Hexagon::Operation::VISIBILITY_SET);
    }
}

// ---- history --------------------------------------------------------------------------------

void Board::setStateFromHistory(const HistoryState& state) {
    clearAdjacentHexagons();
    for (const auto& stored : state.hexagons) {
        Hexagon* cell = getHexagon(stored->getRow(), stored->getCol());
        if (!cell) continue;
        cell->copy(*stored);
        // A stored copy may carry the adjacent flag, but the list of flagged cells was emptied
        // above, so a leftover flag would not be cleared later.
        cell->setAdjacent(false);
    }
    playChain->restore(state.playChain, state.currentChain);
    currentChain.clear();
    stats.copy(state.stats);
    if (state.target) target->copy(*state.target);
}

void Board::popHistory() {
    std::shared_ptr<HistoryState> state = history.pop();
    // NONE is compared by identity and means there is nothing to go back to; the board stays as it
    // is and the callback does not run.
    if (state == HistoryState::NONE()) return;
    setStateFromHistory(*state);
    // Runs after the restore so listeners find the old state in place, and the local shared
    // pointer keeps the snapshot alive meanwhile.
    restoreFromHistoryCallback->run(state.get());
}

}  // namespace glimmerfolds::boards
