/*
 * Chooses a play by trying the placements of the current chain, scoring each and looking a little
 * ahead. enumerate puts scales on the real board and takes them off again; Evaluator scores
 * whatever stands there at that moment against the goals gathered in Needs. Bot::choose sorts the
 * scores, replays the best few through Applied with their captures cleared, and weighs dead cells,
 * stalls and, when searching, sampled next plays. The board is shared and changed in place, so
 * each trial has to be undone before the next.
 */
#include "Bot.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace levels {

using namespace glimmerfolds::boards;
using triggers::TriggerProgram;

namespace {

using Neighbours = std::array<Hexagon*, 6>;

// Entries can be null, so callers test each neighbour before using it.
void neighboursOf(const Board& board, const Hexagon* cell, Neighbours& out) {
    Board::NeighbourBuffer rows{}, cols{};
    Board::loadAdjacentCoordinates(*cell, rows, cols);
    for (std::size_t i = 0; i < 6; ++i) out[i] = board.getHexagon(rows[i], cols[i]);
}

bool releasedFor(const Board& board, const Hexagon* cell, ScaleKind kind) {
    return cell && board.isHexagonReleased(cell) &&
           (cell->getRestriction() == ScaleKind::NONE || cell->getRestriction() == kind);
}

// Programs are compared by pointer, not by tag, so this relies on cells holding the shared
// instances.
bool programIs(const Hexagon* cell, const std::shared_ptr<TriggerProgram>& program) {
    return cell->getTrigger() && cell->getTrigger()->getProgram() == program;
}

// What the goals still ask for, read from the target at the start of a turn.
struct Needs {
    struct CollectNeed {
        ScaleKind kind;
        int remaining;
    };
    std::vector<CollectNeed> collects;
    std::vector<const Hexagon*> captureCells;  // goal cells not captured yet
    std::vector<const Hexagon*> coverCells;
    int slots = 0;

    Needs(const Board& board) {
        slots = board.getRows() * board.getCols();
        for (const auto& goal : board.getTarget().getGoals()) {
            if (goal->reached()) continue;
            // Stores what is still open: a goal of 10 with 4 counted leaves 6.
            if (auto* c = dynamic_cast<const GoalCollect*>(goal.get())) {
                collects.push_back({c->scaleKind, c->requiredCount - c->count});
                continue;
            }
            auto* g = dynamic_cast<const GoalCoordinates*>(goal.get());
            if (!g) continue;
            for (const Coordinate& p : g->coordinates) {
                // Cells of a goal that are already done are skipped, so a capture there later
                // earns no goal points.
                bool occupied = std::any_of(g->occupiedCoordinates.begin(), g->occupiedCoordinates.end(),
                                            [&](const Coordinate& o) {
                                                return o.getFirst() == p.getFirst() && o.getSecond() == p.getSecond();
                                            });
                if (occupied) continue;
                const Hexagon* h = board.getHexagon(p.getFirst(), p.getSecond());
                if (!h) continue;
                (goal->getKind() == Goal::Kind::CAPTURE ? captureCells : coverCells).push_back(h);
            }
        }
    }
    bool isCaptureCell(const Hexagon* h) const { return std::find(captureCells.begin(), captureCells.end(), h) != captureCells.end(); }
    bool isCoverCell(const Hexagon* h) const { return std::find(coverCells.begin(), coverCells.end(), h) != coverCells.end(); }
};

// Cells stamped per search so that flood fills need no clearing.
struct Marks {
    std::vector<int> stamp;
    int current = 0;
    // Raising current makes every older stamp stale at once: cells stamped 7 count as unmarked
    // when current is 8. Fresh entries are 0, which current has passed after the first reset, so
    // reset must come before mark.
    void reset(int slots) {
        if (static_cast<int>(stamp.size()) < slots) stamp.assign(static_cast<std::size_t>(slots), 0);
        ++current;
    }
    // True only the first time a cell is met in the current search.
    bool mark(const Hexagon* h) {
        int& s = stamp[static_cast<std::size_t>(h->getIndex())];
        if (s == current) return false;
        s = current;
        return true;
    }
};

// The group of touching scales of the cell's kind, as the board's chain search sees it
// (visibility is not consulted).
void groupOf(const Board& board, Hexagon* start, Marks& marks, std::vector<Hexagon*>& group) {
    group.clear();
    marks.reset(board.getRows() * board.getCols());
    marks.mark(start);
    group.push_back(start);
    Neighbours n{};
    // The list is both result and queue: cells appended here are visited later by the same loop.
    // It goes by index because push_back may move the storage.
    for (std::size_t i = 0; i < group.size(); ++i) {
        neighboursOf(board, group[i], n);
        for (Hexagon* h : n)
            if (h && h->getScaleKind() == start->getScaleKind() && marks.mark(h)) group.push_back(h);
    }
}

// Scores positions on a board it refers to but does not own. The needs are read once, when it is
// built, while the buffers marks and group are reused by each score call, so one instance cannot
// serve two calls at a time.
class Evaluator {
public:
    Evaluator(Board& board) : board(board), needs(board), length(std::max(1, board.getCombination().length)) {}

    // Score of the play whose scales currently stand on `path`; fills the captured cells.
    double score(const std::vector<Hexagon*>& path, std::vector<Hexagon*>& captured, bool& wins) {
        // The path's scales must already stand on the board, since groups are read from the cells.
        // Nothing is placed or removed here.
        captured.clear();
        wins = false;
        Marks& capturedMarks = capturedSet;
        capturedMarks.reset(needs.slots);
        double buildUp = 0;
        for (Hexagon* cell : path) {
            if (!cell->isTaken()) continue;
            groupOf(board, cell, marks, group);
            if (static_cast<int>(group.size()) >= length) {
                // Two cells of the path can belong to one group; the marks keep a captured scale
                // from being listed twice.
                for (Hexagon* h : group)
                    if (capturedMarks.mark(h)) captured.push_back(h);
            } else {
                const double g = static_cast<double>(group.size());
                // A group too short to capture earns more as it grows: three scales give 1.2 * 2 =
                // 2.4. It is counted for each path cell in it, so a pair laid by one play counts
                // twice.
                buildUp += 1.2 * (g - 1);
                for (Hexagon* h : group) {
                    if (programIs(h, TriggerProgram::BOMB()) && blocksInLines(h) > 0) buildUp += 6.0 * (g - 1);
                    if (needs.isCaptureCell(h)) buildUp += 9.0 * (g - 1);
                    if (needs.isCoverCell(h)) buildUp += 5.0 * (g - 1);
                }
                // A lone scale has g - 1 = 0 and gets nothing from the terms above, so these give
                // it some worth on a rune stamp or a useful bomb.
                if (needs.isCoverCell(cell)) buildUp += 1.0;
                if (programIs(cell, TriggerProgram::BOMB()) && blocksInLines(cell) > 0) buildUp += 3.0;
            }
        }
        double value = buildUp;
        std::vector<int> remaining;
        // A copy, so that counting down for this trial leaves the needs as they were for the next
        // one.
        for (const auto& c : needs.collects) remaining.push_back(c.remaining);
        int goalCellsLeft = static_cast<int>(needs.captureCells.size() + needs.coverCells.size());
        bool switchTaken = false;
        for (Hexagon* h : captured) {
            if (needs.isCaptureCell(h)) {
                value += 60;
                --goalCellsLeft;
            } else if (needs.isCoverCell(h)) {
                value += 50;
                --goalCellsLeft;
            } else if (!h->isCaptureGoal() && !h->isCoverGoal()) {
                bool counted = false;
                for (std::size_t i = 0; i < needs.collects.size(); ++i) {
                    const ScaleKind k = needs.collects[i].kind;
                    // One scale can count toward several goals, say its own colour and ANY, but it
                    // adds the 10 points only once.
                    if ((k == ScaleKind::ANY || k == h->getScaleKind()) && remaining[i] > 0) {
                        --remaining[i];
                        counted = true;
                    }
                }
                value += counted ? 10 : 2;
            }
            if (programIs(h, TriggerProgram::CHEST())) value += 3;
            if (programIs(h, TriggerProgram::BOMB())) value += 4.0 * blocksInLines(h);
            if (programIs(h, TriggerProgram::SWITCH_VISIBLE())) switchTaken = true;
            if (programIs(h, TriggerProgram::COLUMN_UP()) || programIs(h, TriggerProgram::COLUMN_DOWN()))
                value += columnMoveValue(h, programIs(h, TriggerProgram::COLUMN_UP()) ? 1 : -1);
        }
        // Judged after all captures, so their order does not matter: taking a switch costs 500
        // while goal cells remain and earns 15 when this play finishes them.
        if (switchTaken) value += goalCellsLeft > 0 ? -500 : 15;
        bool allCollected = std::all_of(remaining.begin(), remaining.end(), [](int r) { return r <= 0; });
        if (allCollected && goalCellsLeft <= 0) {
            wins = true;
            // Far above the other weights, so a winning play sorts ahead of the rest.
            value += 100000;
        }
        return value;
    }

    // Empty visible cells left without an empty neighbour: no play can use them.
    int deadCells() {
        int dead = 0;
        Neighbours n{};
        for (Hexagon* h : board.getNetHexagons()) {
            if (!board.isHexagonReleased(h)) continue;
            neighboursOf(board, h, n);
            bool open = false;
            for (Hexagon* x : n)
                if (x && board.isHexagonReleased(x)) open = true;
            if (!open) ++dead;
        }
        return dead;
    }

    // Whether a play of these kinds still fits somewhere (the board's stall test).
    bool canPlay(const std::vector<ScaleKind>& kinds) {
        std::vector<Hexagon*> path;
        // Depth-first search that stops at the first fit. Each cell is taken while its neighbours
        // are tried, so the chain cannot cross itself, and is released whether or not the search
        // succeeds. The last cell is never taken, as finding it free is enough. kinds must not be
        // empty, since kinds[0] is read without a test.
        std::function<bool(Hexagon*, std::size_t)> extend = [&](Hexagon* cell, std::size_t depth) -> bool {
            if (depth + 1 == kinds.size()) return true;
            cell->take(kinds[depth]);
            Neighbours n{};
            neighboursOf(board, cell, n);
            bool ok = false;
            for (Hexagon* x : n)
                if (releasedFor(board, x, kinds[depth + 1]) && extend(x, depth + 1)) {
                    ok = true;
                    break;
                }
            cell->release();
            return ok;
        };
        for (Hexagon* h : board.getNetHexagons())
            if (releasedFor(board, h, kinds[0]) && extend(h, 0)) return true;
        return false;
    }

    Board& board;
    Needs needs;
    int length;

private:
    bool anyBlocks() const {
        for (Hexagon* h : board.getNetHexagons())
            if (h->isOccupiedByTrigger()) return true;
        return false;
    }
    // Counts the blocks sharing a row or column with the bomb. Two in its row and one in its
    // column make 3, worth 12 points when the bomb is captured.
    int blocksInLines(const Hexagon* bomb) const {
        int blocks = 0;
        for (Hexagon* h : board.getNetHexagons())
            if ((h->getRow() == bomb->getRow() || h->getCol() == bomb->getCol()) && h->isOccupiedByTrigger()) ++blocks;
        return blocks;
    }
    double columnMoveValue(const Hexagon* mover, int direction) const {
        // The cell at the far end of the column leaves the board: never push a goal cell off.
        const Hexagon* leaving = nullptr;
        for (Hexagon* h : board.getNetHexagons()) {
            if (h->getCol() != mover->getCol()) continue;
            // COLUMN_UP passes 1, so the cell with the highest row is the one to leave;
            // COLUMN_DOWN passes -1 and finds the lowest.
            if (!leaving || (direction > 0 ? h->getRow() > leaving->getRow() : h->getRow() < leaving->getRow())) leaving = h;
        }
        if (leaving && (needs.isCaptureCell(leaving) || needs.isCoverCell(leaving))) return -400;
        // A bomb pushed off the board can no longer break the blocks.
        if (leaving && programIs(leaving, TriggerProgram::BOMB()) && anyBlocks()) return -300;
        return 6;
    }

    Marks marks;
    // Kept apart from marks, which is reset for each group, while these marks have to last for a
    // whole score call.
    Marks capturedSet;
    std::vector<Hexagon*> group;
};

// Calls leaf once for each way to lay the kinds in order along touching free cells, with the
// scales on the board during the call. leaf must leave those cells as it found them, and copy the
// path if it wants to keep it. The same cells in the reverse order are a separate placement.
void enumerate(Board& board, const std::vector<ScaleKind>& kinds,
               const std::function<void(const std::vector<Hexagon*>&)>& leaf) {
    std::vector<Hexagon*> path;
    std::function<void(Hexagon*)> extend = [&](Hexagon* cell) {
        const std::size_t depth = path.size();
        // Taken before the neighbours are looked at, so that the path cannot come back to this
        // cell.
        cell->take(kinds[depth]);
        path.push_back(cell);
        if (path.size() == kinds.size()) {
            leaf(path);
        } else {
            Neighbours n{};
            neighboursOf(board, cell, n);
            for (Hexagon* x : n)
                if (releasedFor(board, x, kinds[depth + 1])) extend(x);
        }
        path.pop_back();
        cell->release();
    };
    if (kinds.empty()) return;
    for (Hexagon* h : board.getNetHexagons())
        if (releasedFor(board, h, kinds[0])) extend(h);
}

// Undo log for one trial on the real board. A cell can be in it twice, first placed and then
// cleared, so rollback runs backwards: the cell gets the trial's scale back first and then the
// kind it had before the trial.
struct Applied {
    std::vector<std::pair<Hexagon*, ScaleKind>> undo;
    void place(Hexagon* h, ScaleKind k) {
        undo.emplace_back(h, h->getScaleKind());
        h->take(k);
    }
    void clear(Hexagon* h) {
        undo.emplace_back(h, h->getScaleKind());
        h->release();
    }
    void rollback() {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) it->first->take(it->second);
        undo.clear();
    }
};

}  // namespace

// Xorshift generator: the same starting rng gives the same sequence, and so the same sampled
// plays. The state must not be 0, because it would stay 0.
std::uint64_t Bot::next() {
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    return rng;
}

// Gives each placement with its immediate score, in the order found. Dead cells, stalls and next
// plays are weighed only in choose.
std::vector<Bot::Candidate> Bot::candidates(Board& board, const std::vector<ScaleKind>& kinds) {
    Evaluator eval(board);
    std::vector<Candidate> out;
    std::vector<Hexagon*> captured;
    enumerate(board, kinds, [&](const std::vector<Hexagon*>& path) {
        bool wins = false;
        out.push_back({path, eval.score(path, captured, wins)});
    });
    return out;
}

std::vector<Hexagon*> Bot::choose(Board& board) {
    const std::vector<ScaleKind> kinds = board.getPlayChain().getScales();
    // A chain that is already partly played, or has no scales, gets an empty path, as does a board
    // where nothing fits.
    if (kinds.empty() || board.getPlayChain().getNext() != 0) return {};
    Evaluator eval(board);

    std::vector<Candidate> all;
    std::vector<Hexagon*> captured;
    enumerate(board, kinds, [&](const std::vector<Hexagon*>& path) {
        bool wins = false;
        all.push_back({path, eval.score(path, captured, wins)});
    });
    if (all.empty()) return {};
    // Stable, so plays with equal scores keep the order in which they were found and the choice
    // can be repeated.
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    // The best few: subtract what they leave dead, refuse those that would stall the board,
    // and (search) add the best score of a sampled next play.
    const std::size_t keep = std::min<std::size_t>(all.size(), kind == Kind::SEARCH ? 10 : 24);
    // Measured before any trial, so a play pays only for the dead cells it adds: 2 before and 5
    // after cost 2.5 * 3 = 7.5.
    const int deadBefore = eval.deadCells();
    Candidate best;
    double bestTotal = -1e18;
    bool haveSafe = false;
    std::vector<ScaleKind> pool = board.getPlayChain().getAvailableScaleKinds();
    for (std::size_t i = 0; i < keep; ++i) {
        Candidate& c = all[i];
        Applied applied;
        for (std::size_t j = 0; j < c.path.size(); ++j) applied.place(c.path[j], kinds[j]);
        bool wins = false;
        // Scored while all scales stand and before the captures are cleared, since the groups are
        // read from the board. The tests after that see the board with the captured cells free;
        // trigger effects such as column moves are not played out.
        double total = eval.score(c.path, captured, wins);
        for (Hexagon* h : captured) applied.clear(h);
        // A win needs no further play; otherwise the present kinds must fit once more on the board
        // as the play leaves it.
        bool safe = wins || eval.canPlay(kinds);
        if (!wins) {
            total -= 2.5 * (eval.deadCells() - deadBefore);
            if (kind == Kind::SEARCH && safe) {
                double sum = 0;
                const int samples = 3;
                for (int s = 0; s < samples; ++s) {
                    // Shuffles the pool, whose first entries then serve as the next chain, drawn
                    // without replacement. The pool must hold at least as many kinds as the chain.
                    for (int k = static_cast<int>(pool.size()) - 1; k > 0; --k)
                        std::swap(pool[static_cast<std::size_t>(k)], pool[next() % static_cast<std::uint64_t>(k + 1)]);
                    std::vector<ScaleKind> nextKinds(pool.begin(), pool.begin() + static_cast<long>(kinds.size()));
                    Evaluator nextEval(board);
                    // Stays at -200 when the drawn chain fits nowhere, so plays that leave little
                    // room lose ground.
                    double bestNext = -200;
                    std::vector<Hexagon*> nextCaptured;
                    enumerate(board, nextKinds, [&](const std::vector<Hexagon*>& path) {
                        bool w = false;
                        bestNext = std::max(bestNext, nextEval.score(path, nextCaptured, w));
                    });
                    // The cap keeps one sample with a winning follow-up, worth over 100000, from
                    // drowning everything else; the look-ahead can add at most 0.6 * 2000 = 1200.
                    sum += std::min(bestNext, 2000.0);
                }
                total += 0.6 * sum / samples;
            }
        }
        applied.rollback();
        if (!safe) total -= 100000;
        // The first safe play wipes the best total of the unsafe ones before it, and from then on
        // unsafe plays are no longer considered.
        if (safe && !haveSafe) {
            haveSafe = true;
            bestTotal = -1e18;
        }
        if ((safe || !haveSafe) && total > bestTotal) {
            bestTotal = total;
            best = c;
        }
    }
    // Past the best few, take the first safe play when none of them was safe.
    if (!haveSafe) {
        // These come in falling order of immediate score, so the first safe one is also the best
        // by that measure.
        for (std::size_t i = keep; i < all.size(); ++i) {
            Candidate& c = all[i];
            Applied applied;
            for (std::size_t j = 0; j < c.path.size(); ++j) applied.place(c.path[j], kinds[j]);
            bool wins = false;
            eval.score(c.path, captured, wins);
            for (Hexagon* h : captured) applied.clear(h);
            bool safe = wins || eval.canPlay(kinds);
            applied.rollback();
            if (safe) return c.path;
        }
    }
    // When no play at all is safe, this is the best unsafe one among those weighed in full.
    return best.path;
}

}  // namespace levels
