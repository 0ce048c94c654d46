/*
 * Builds lists of scales, mostly by picking board cells at random. Both constructors pass a
 * candidate list to addRandomFrom, which shuffles it, takes the first entries and appends each
 * through addFromSet with a kind drawn by randomScale. Appending does not look for duplicates, so
 * a position added twice by hand is stored twice.
 */
#include "glimmerfolds/boards/ScaleSet.hpp"

#include <algorithm>

#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/Utils.hpp"

namespace glimmerfolds::boards {

ScaleSet::ScaleSet(const std::vector<Hexagon*>& cells, int count, const std::vector<ScaleKind>& kinds) {
    addRandomFrom(cells, count, kinds);
}

ScaleSet::ScaleSet(const std::vector<Hexagon*>& cells, const ScaleSet& exclude, int count,
                   const std::vector<ScaleKind>& kinds) {
    std::vector<Hexagon*> candidates;
    // Exclusion goes by position alone: a cell is dropped whatever kind `exclude` holds there.
    // Null cells are dropped too.
    for (Hexagon* cell : cells)
        if (cell && !exclude.contains(cell->getRow(), cell->getCol())) candidates.push_back(cell);
    addRandomFrom(candidates, count, kinds);
}

void ScaleSet::addRandomFrom(const std::vector<Hexagon*>& candidates, int count, const std::vector<ScaleKind>& kinds) {
    // Indices are shuffled instead of the cells because the candidate list is const.
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    Utils::shuffle(order);
    // A negative count is raised to 0 before the cast; as an unsigned number it would turn huge
    // and select every candidate. Count 5 with 3 candidates gives 3.
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), order.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Hexagon* cell = candidates[order[i]];
        if (cell) addFromSet(cell->getRow(), cell->getCol(), kinds);
    }
}

const ScaleSet& ScaleSet::EMPTY() {
    static const ScaleSet empty;
    return empty;
}

ScaleSet& ScaleSet::add(ScaleKind kind, int row, int col) {
    scales.emplace_back(kind, row, col);
    return *this;
}

bool ScaleSet::contains(int row, int col) const {
    return std::any_of(scales.begin(), scales.end(), [&](const ScaleTriplet& t) { return t.row == row && t.col == col; });
}

bool ScaleSet::contains(ScaleKind kind, int row, int col) const {
    return std::any_of(scales.begin(), scales.end(),
                       [&](const ScaleTriplet& t) { return t.kind == kind && t.row == row && t.col == col; });
}

ScaleSet& ScaleSet::addFromSet(int row, int col, const std::vector<ScaleKind>& kinds) {
    return add(randomScale(kinds), row, col);
}

ScaleKind ScaleSet::randomScale(const std::vector<ScaleKind>& kinds) {
    // The early return also keeps the upper bound of the draw below from becoming -1.
    if (kinds.empty()) return ScaleKind::NONE;
    return kinds[static_cast<std::size_t>(gdx::MathUtils::random(static_cast<int>(kinds.size()) - 1))];
}

}  // namespace glimmerfolds::boards
