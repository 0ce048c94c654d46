/*
 * Builds a random practice board in one pass: size, grid cells, hidden cells, goals, starting
 * scales and, later in a player's progress, restricted cells. The placement steps share the
 * generator's state: a shuffled copy of the cell list is walked until enough cells are taken, and
 * each cell used is recorded so that later steps pass over it. Hence the grid must be filled
 * before the first placement. The draws come from one shared random sequence, so adding, dropping
 * or reordering one changes the boards that a seed produces.
 */
#include "glimmerfolds/boards/builder/PracticeBoardGenerator.hpp"

#include <algorithm>

#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/Combination.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/ScaleSet.hpp"
#include "glimmerfolds/boards/Shape.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/Utils.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/builder/PlayChainConfiguration.hpp"

namespace glimmerfolds::boards::builder {

// MathUtils::random includes its upper bound, hence n - 1: below(6) gives 0 to 5. For n of 1 or
// less no number is drawn, so the random sequence does not advance.
int PracticeBoardGenerator::below(int n) { return n <= 1 ? 0 : gdx::MathUtils::random(n - 1); }

ScaleKind PracticeBoardGenerator::getBasicRandomScaleKind() {
    static constexpr ScaleKind kinds[] = {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE, ScaleKind::PINK};
    return kinds[below(4)];
}

void PracticeBoardGenerator::generateBoardAccordingToMode(Target& target, int practiceCount) {
    // The draw sits behind the count test, so boards before the fortieth do not consume a random
    // number here.
    const bool single = practiceCount < 3 || (practiceCount >= 40 && below(4) == 0);
    if (single) {
        target.addGoal(std::make_shared<GoalCollect>(ScaleKind::ANY, 20 + below(21)));
        return;
    }
    int amounts[4];
    // The amounts are drawn before any goal is built and matched by index: the second amount goes
    // to BLUE, which stands second in this list but third in getBasicRandomScaleKind.
    for (int& a : amounts) a = 10 + below(11);
    const ScaleKind kinds[] = {ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN, ScaleKind::PINK};
    for (int i = 0; i < 4; ++i) target.addGoal(std::make_shared<GoalCollect>(kinds[i], amounts[i]));
}

std::shared_ptr<BoardConfiguration> PracticeBoardGenerator::createDefaultConfiguration(int practiceCount) {
    auto configuration = std::make_shared<BoardConfiguration>();
    disabled.clear();
    rows = 10 + below(6);
    cols = 10 + below(6);
    auto shape = std::make_shared<Shape>(rows, cols);
    // A cell exists where row and column are both even or both odd.
    cells.clear();
    // The index runs row by row. With 12 columns, 13 becomes (1, 1) and is kept, while 14 becomes
    // (1, 2), an odd sum, and is skipped.
    for (int i = 0; i < rows * cols; ++i)
        if (exists(i / cols, i % cols)) cells.emplace_back(i / cols, i % cols);
    // Sized for the full grid, gaps included, because isHidden indexes it with row * cols + col.
    hidden.assign(static_cast<std::size_t>(rows * cols), false);
    setInvisibleCells(below(6), *shape);
    configuration->shape = shape;
    configuration->target = std::make_shared<Target>();
    generateBoardAccordingToMode(*configuration->target, practiceCount);
    configuration->restriction = std::make_shared<ScaleSet>();
    configuration->initialScaleSet = std::make_shared<ScaleSet>();
    placeInitialScales(*configuration);
    if (practiceCount > 35 && gdx::MathUtils::randomBoolean()) placeRestrictions(*configuration);
    configuration->playChainConfiguration = &PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    configuration->combination = std::make_shared<Combination>(Combination::_3());
    return configuration;
}

bool PracticeBoardGenerator::exists(int row, int col) const {
    return row >= 0 && col >= 0 && row < rows && col < cols && (row + col) % 2 == 0;
}

std::vector<PracticeBoardGenerator::Cell> PracticeBoardGenerator::neighbours(const Cell& cell) const {
    // The board's neighbour order: (r-2, c), (r-1, c+1), (r+1, c+1), (r+2, c), (r-1, c-1), (r+1, c-1).
    static constexpr int dr[] = {-2, -1, 1, 2, -1, 1};
    // Paired with dr, each offset changes row + col by an even amount, so a neighbour keeps the
    // parity that exists() demands and drops out just at the edges. From (4, 4) the second pair
    // leads to (3, 5).
    static constexpr int dc[] = {0, 1, 1, 0, -1, -1};
    std::vector<Cell> out;
    for (int k = 0; k < 6; ++k)
        if (exists(cell.first + dr[k], cell.second + dc[k])) out.emplace_back(cell.first + dr[k], cell.second + dc[k]);
    return out;
}

bool PracticeBoardGenerator::isHidden(const Cell& cell) const {
    return hidden[static_cast<std::size_t>(cell.first * cols + cell.second)];
}

bool PracticeBoardGenerator::isDisabled(int row, int col) const {
    return std::find(disabled.begin(), disabled.end(), Cell{row, col}) != disabled.end();
}

void PracticeBoardGenerator::setInvisibleCells(int count, Shape& shape) {
    if (count <= 0) return;
    std::vector<Cell> order = cells;
    Utils::shuffle(order);
    for (const Cell& cell : order) {
        if (count <= 0) break;
        if (isHidden(cell)) continue;
        const auto near = neighbours(cell);
        // A rejected cell is not tried again, so the walk can end with fewer hidden cells than
        // asked for.
        if (std::any_of(near.begin(), near.end(), [this](const Cell& n) { return isHidden(n); })) continue;
        hidden[static_cast<std::size_t>(cell.first * cols + cell.second)] = true;
        shape.disableCell(cell.first, cell.second);
        disabled.push_back(cell);
        --count;
    }
}

void PracticeBoardGenerator::placeInitialScales(BoardConfiguration& configuration) {
    int count = 5 + below(8);
    std::vector<Cell> order = cells;
    Utils::shuffle(order);
    ScaleSet& scales = *configuration.initialScaleSet;
    // The colour stays the same while cells are rejected and is redrawn after a placement, except
    // after the last one.
    ScaleKind kind = getBasicRandomScaleKind();
    for (const Cell& cell : order) {
        if (count <= 0) break;
        if (isHidden(cell) || isDisabled(cell.first, cell.second)) continue;
        const auto near = neighbours(cell);
        // The test asks for this colour, so scales of different colours may touch.
        if (std::any_of(near.begin(), near.end(),
                        [&](const Cell& n) { return scales.contains(kind, n.first, n.second); }))
            continue;
        scales.add(kind, cell.first, cell.second);
        disabled.push_back(cell);
        if (--count > 0) kind = getBasicRandomScaleKind();
    }
}

void PracticeBoardGenerator::placeRestrictions(BoardConfiguration& configuration) {
    // Zero is a possible draw, so a board chosen for restrictions can still get none.
    int count = below(4);
    if (count == 0) return;
    std::vector<Cell> order = cells;
    Utils::shuffle(order);
    ScaleSet& restrictions = *configuration.restriction;
    for (const Cell& cell : order) {
        if (count <= 0) break;
        if (isHidden(cell) || isDisabled(cell.first, cell.second)) continue;
        const auto near = neighbours(cell);
        // Unlike the starting scales, restrictions are kept apart whatever their colour, since
        // this lookup names no kind.
        if (std::any_of(near.begin(), near.end(),
                        [&](const Cell& n) { return restrictions.contains(n.first, n.second); }))
            continue;
        restrictions.add(getBasicRandomScaleKind(), cell.first, cell.second);
        disabled.push_back(cell);
        --count;
    }
}

}  // namespace glimmerfolds::boards::builder
