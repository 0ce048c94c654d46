/*
 * Carries out rival attacks in two phases. act() chooses a picking method by kind, which walks the
 * board in random order in all but the berserk case and announces each chosen cell with an
 * AttackInfo. Later afterViewAction() takes that info back and applies the change, after checking
 * the cell again, since the board may have changed in between. There is one shared object per
 * kind, so a callback set on it serves every user of that attack.
 */
#include "glimmerfolds/boards/battles/Attack.hpp"

#include <algorithm>
#include <array>

#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Utils.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"

namespace glimmerfolds::boards::battles {

using triggers::Trigger;
using triggers::TriggerProgram;

namespace {

// Indexed by the integer value of Kind, in both directions: name() reads entry kind_, and
// valueOf() turns the matching index back into a Kind. The order must follow the enum.
constexpr std::array<std::string_view, 8> kNames = {"PLACE_SCALE",    "SET_INVISIBLE",  "SET_INVISIBLE_NON_ACCUMULATIVE",
                                                    "POTION",         "DESTROY",        "DESTROY_SLAYER",
                                                    "DESTROY_BERSERK", "NONE"};

// Attack's constructor and destructor are protected, so this derived type is what lets the array
// in get() hold and destroy the objects.
struct AttackConstant final : Attack {
    explicit AttackConstant(Kind k) : Attack(k) {}
};

}  // namespace

Attack& Attack::get(Kind kind) {
    // Built on the first call and kept until the program ends, so references and pointers to the
    // entries stay valid. The entries must stand in the order of Kind because the value is used as
    // the index. Attack cannot be copied; each element is constructed directly in the array.
    static std::array<AttackConstant, 8> constants = {
        AttackConstant(Kind::PLACE_SCALE), AttackConstant(Kind::SET_INVISIBLE),
        AttackConstant(Kind::SET_INVISIBLE_NON_ACCUMULATIVE), AttackConstant(Kind::POTION),
        AttackConstant(Kind::DESTROY), AttackConstant(Kind::DESTROY_SLAYER), AttackConstant(Kind::DESTROY_BERSERK),
        AttackConstant(Kind::NONE)};
    return constants[static_cast<std::size_t>(kind)];
}

Attack& Attack::PLACE_SCALE() { return get(Kind::PLACE_SCALE); }
Attack& Attack::SET_INVISIBLE() { return get(Kind::SET_INVISIBLE); }
Attack& Attack::SET_INVISIBLE_NON_ACCUMULATIVE() { return get(Kind::SET_INVISIBLE_NON_ACCUMULATIVE); }
Attack& Attack::POTION() { return get(Kind::POTION); }
Attack& Attack::DESTROY() { return get(Kind::DESTROY); }
Attack& Attack::DESTROY_SLAYER() { return get(Kind::DESTROY_SLAYER); }
Attack& Attack::DESTROY_BERSERK() { return get(Kind::DESTROY_BERSERK); }
Attack& Attack::NONE() { return get(Kind::NONE); }

const std::vector<Attack*>& Attack::values() {
    static const std::vector<Attack*> all = [] {
        std::vector<Attack*> v;
        for (int i = 0; i < 8; ++i) v.push_back(&get(static_cast<Kind>(i)));
        return v;
    }();
    return all;
}

Attack* Attack::valueOf(std::string_view n) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == n) return &get(static_cast<Kind>(i));
    return nullptr;
}

std::string_view Attack::name() const { return kNames[static_cast<std::size_t>(kind_)]; }

ScaleKind Attack::getBasicRandomScaleKind() {
    static constexpr std::array<ScaleKind, 4> kinds = {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE, ScaleKind::PINK};
    return kinds[static_cast<std::size_t>(gdx::MathUtils::random(0, 3))];
}

void Attack::announce(const std::shared_ptr<Board>& board, Hexagon* cell, std::optional<ScaleKind> colour,
                      std::shared_ptr<Trigger> potion) {
    // The info is a local that ends with this call, so a receiver that finishes its animation
    // later needs its own copy. That copy also holds the shared pointer to the board.
    const AttackInfo info{this, cell, colour, std::move(potion), board};
    callbackViewAction->run(info);
}

std::vector<Hexagon*> Attack::shuffledCells(const Board& board) {
    std::vector<Hexagon*> cells = board.getNetHexagons();
    Utils::shuffle(cells);
    return cells;
}

bool Attack::adjacentHasInvisible(const Board& board, const Hexagon& cell) {
    Board::NeighbourBuffer rows{}, cols{};
    Board::loadAdjacentCoordinates(cell, rows, cols);
    for (int i = 0; i < 6; ++i) {
        // A neighbour position without a cell gives null and counts as not invisible.
        const Hexagon* n = board.getHexagon(rows[static_cast<std::size_t>(i)], cols[static_cast<std::size_t>(i)]);
        if (n && !n->isVisible()) return true;
    }
    return false;
}

// Checks the six neighbours both on the board and in `marks`, the picks of the current walk.
// Without the marks, two neighbouring cells could be given the same colour in one attack, because
// the first pick is not on the board yet.
bool Attack::adjacentHasScale(const Board& board, const Hexagon& cell, ScaleKind kind,
                              const std::vector<std::pair<Hexagon*, ScaleKind>>& marks) {
    Board::NeighbourBuffer rows{}, cols{};
    Board::loadAdjacentCoordinates(cell, rows, cols);
    for (int i = 0; i < 6; ++i) {
        Hexagon* n = board.getHexagon(rows[static_cast<std::size_t>(i)], cols[static_cast<std::size_t>(i)]);
        if (!n) continue;
        if (n->getScaleKind() == kind) return true;
        for (const auto& m : marks)
            if (m.first == n && m.second == kind) return true;
    }
    return false;
}

void Attack::act(const std::shared_ptr<Board>& board, int count) {
    if (!board) return;
    switch (kind_) {
        case Kind::PLACE_SCALE: placeRandomScale(board, count); break;
        case Kind::SET_INVISIBLE: placeRandomInvisible(board, count); break;
        case Kind::SET_INVISIBLE_NON_ACCUMULATIVE: placeRandomInvisibleNonAccumulative(board, count); break;
        case Kind::POTION: placeRandomHealthRecover(board, count); break;
        case Kind::DESTROY: destroyRandomScaleColumn(board, count); break;
        case Kind::DESTROY_SLAYER: destroyRandomScaleSlayer(board, count); break;
        // Takes no count: the berserk attack hits every visible taken cell, whatever number was
        // passed in.
        case Kind::DESTROY_BERSERK: destroyBerserk(board); break;
        case Kind::NONE: break;
    }
}

// Branches on the kind of the object it is called on, not on info.attack, so the info has to go
// back to the attack that announced it. Kinds that differ only in how they pick cells share one
// applying method.
void Attack::afterViewAction(const AttackInfo& info) {
    switch (kind_) {
        case Kind::PLACE_SCALE: placeRandomScaleAfterViewAction(info); break;
        case Kind::SET_INVISIBLE:
        case Kind::SET_INVISIBLE_NON_ACCUMULATIVE: placeRandomInvisibleAfterViewAction(info); break;
        case Kind::POTION: placeRandomHealthRecoverAfterViewAction(info); break;
        case Kind::DESTROY:
        case Kind::DESTROY_SLAYER:
        case Kind::DESTROY_BERSERK: destroyScaleAfterViewAction(info); break;
        case Kind::NONE: break;
    }
}

// ---- picking --------------------------------------------------------------------------------

void Attack::placeRandomScale(const std::shared_ptr<Board>& board, int count) {
    if (count <= 0) return;
    // Picks are remembered with their colour so later picks of the same walk see them; the
    // board itself is not touched until afterViewAction.
    std::vector<std::pair<Hexagon*, ScaleKind>> marks;
    // The colour is fixed until a cell accepts it and drawn again only after a pick. Cells
    // rejected for the current colour are not revisited: with RED drawn, a free cell beside a red
    // one is passed over even if GREEN comes next. Fewer than `count` scales may result.
    ScaleKind colour = getBasicRandomScaleKind();
    int picks = 0;
    for (Hexagon* cell : shuffledCells(*board)) {
        if (picks >= count) break;
        if (!cell->isVisible() || cell->isTaken()) continue;
        if (std::any_of(marks.begin(), marks.end(), [&](const auto& m) { return m.first == cell; })) continue;
        if (adjacentHasScale(*board, *cell, colour, marks)) continue;
        marks.emplace_back(cell, colour);
        ++picks;
        announce(board, cell, colour);
        colour = getBasicRandomScaleKind();
    }
}

void Attack::placeRandomInvisible(const std::shared_ptr<Board>& board, int count) {
    if (count <= 0) return;
    int picks = 0;
    for (Hexagon* cell : shuffledCells(*board)) {
        if (picks >= count) break;
        // The neighbour test reads the board only, so picks of this walk that are still waiting
        // for afterViewAction do not block the cells beside them.
        if (!cell->isVisible() || cell->isTaken() || adjacentHasInvisible(*board, *cell)) continue;
        ++picks;
        announce(board, cell);
    }
}

void Attack::placeRandomInvisibleNonAccumulative(const std::shared_ptr<Board>& board, int count) {
    if (count <= 0) return;
    // Revealing takes effect at once and has to come before the picking, which rejects invisible
    // cells and their neighbours. With 4 cells hidden and count 4, at most 4 are hidden afterwards
    // instead of up to 8. A count of 0 or less returns earlier and reveals nothing.
    for (Hexagon* cell : board->getNetHexagons())
        if (!cell->isVisible()) cell->setVisible(true);
    placeRandomInvisible(board, count);
}

void Attack::placeRandomHealthRecover(const std::shared_ptr<Board>& board, int count) {
    if (count <= 0) return;
    int picks = 0;
    for (Hexagon* cell : shuffledCells(*board)) {
        if (picks >= count) break;
        // Cells that already hold a rival potion are passed over without using up the count.
        if (!cell->isVisible() || cell->isTaken() || cell->getTrigger()->getProgram() == TriggerProgram::POTION_RIVAL())
            continue;
        ++picks;
        // The trigger is created for this cell's position now but only travels in the info; the
        // cell receives it in afterViewAction.
        announce(board, cell, std::nullopt, Trigger::create({"POTION_RIVAL", cell->getRow(), cell->getCol()}));
    }
}

void Attack::destroyRandomScaleColumn(const std::shared_ptr<Board>& board, int count) {
    // The count is in columns, not cells, and a column without a visible taken cell does not use
    // it up. With count 2 and the shuffled order 3, 0, 5, where column 0 is empty, all scales of
    // columns 3 and 5 are announced.
    if (count <= 0) return;
    std::vector<int> columns;
    for (int c = 0; c < board->getCols(); ++c) columns.push_back(c);
    Utils::shuffle(columns);
    int done = 0;
    for (int c : columns) {
        if (done >= count) break;
        bool picked = false;
        for (int r = 0; r < board->getRows(); ++r) {
            Hexagon* cell = board->getHexagon(r, c);
            if (!cell || !cell->isVisible() || !cell->isTaken()) continue;
            picked = true;
            announce(board, cell);
        }
        if (picked) ++done;
    }
}

void Attack::destroyRandomScaleSlayer(const std::shared_ptr<Board>& board, int count) {
    if (count <= 0) return;
    // Only centres are counted, so one unit of count can announce up to seven cells: the centre
    // and its six neighbours. Centres that lie side by side can each announce the other while both
    // are still taken.
    int centres = 0;
    for (Hexagon* cell : shuffledCells(*board)) {
        if (centres >= count) break;
        if (!cell->isVisible() || !cell->isTaken()) continue;
        ++centres;
        announce(board, cell);
        // These member buffers hold the neighbours of the current centre only. A callback that
        // started another slayer attack on this same object would overwrite them in the middle of
        // the loop.
        Board::loadAdjacentCoordinates(*cell, adjacentRow, adjacentCol);
        for (int i = 0; i < 6; ++i) {
            Hexagon* n = board->getHexagon(adjacentRow[static_cast<std::size_t>(i)], adjacentCol[static_cast<std::size_t>(i)]);
            if (n && n->isVisible() && n->isTaken()) announce(board, n);
        }
    }
}

void Attack::destroyRandomScale(const std::shared_ptr<Board>& board, int count) {
    if (!board || count <= 0) return;
    int picks = 0;
    for (Hexagon* cell : shuffledCells(*board)) {
        if (picks >= count) break;
        if (!cell->isVisible() || !cell->isTaken()) continue;
        ++picks;
        announce(board, cell);
    }
}

void Attack::destroyBerserk(const std::shared_ptr<Board>& board) {
    if (!board) return;
    // Walks a local list in board order; no shuffle is needed because every match is announced.
    std::vector<Hexagon*> cells = board->getNetHexagons();
    for (Hexagon* cell : cells)
        if (cell->isVisible() && cell->isTaken()) announce(board, cell);
}

// ---- applying -------------------------------------------------------------------------------

bool Attack::stillOnBoard(const AttackInfo& info) {
    // Looks up the cell's own coordinates again and requires the very same object there, which
    // fails once another cell has taken the slot. The hexagon is read to do so, so it must still
    // exist.
    return info.board && info.hexagon && info.board->getHexagon(info.hexagon->getRow(), info.hexagon->getCol()) == info.hexagon;
}

void Attack::placeRandomScaleAfterViewAction(const AttackInfo& info) {
    const std::optional<ScaleKind>& colour = info.colour;
    // Repeats the conditions of the pick, because the cell may have been taken or hidden while the
    // animation ran; in that case the attack has no effect on it.
    if (!colour || !stillOnBoard(info) || !info.hexagon->isVisible() || info.hexagon->isTaken()) return;
    info.hexagon->take(*colour);
}

void Attack::placeRandomInvisibleAfterViewAction(const AttackInfo& info) {
    if (!stillOnBoard(info) || !info.hexagon->isVisible() || info.hexagon->isTaken()) return;
    info.hexagon->setVisible(false);
}

void Attack::placeRandomHealthRecoverAfterViewAction(const AttackInfo& info) {
    const std::shared_ptr<Trigger>& trigger = info.potion;
    // The potion test is repeated as well, so a second pending potion for the same cell does not
    // replace the first.
    if (!trigger || !stillOnBoard(info) || !info.hexagon->isVisible() || info.hexagon->isTaken() ||
        info.hexagon->getTrigger()->getProgram() == TriggerProgram::POTION_RIVAL())
        return;
    info.hexagon->setTrigger(trigger);
}

void Attack::destroyScaleAfterViewAction(const AttackInfo& info) {
    // Position is the only condition here; whether the cell is still visible or taken is not
    // tested again.
    if (!stillOnBoard(info)) return;
    info.hexagon->release();
}

}  // namespace glimmerfolds::boards::battles
