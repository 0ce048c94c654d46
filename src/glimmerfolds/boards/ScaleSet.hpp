#pragma once

#include <initializer_list>
#include <vector>

#include "glimmerfolds/boards/ScaleTriplet.hpp"

namespace glimmerfolds::boards {

class Hexagon;

// An ordered list of scales with positions (a level's restrictions or initial scales).
class ScaleSet {
public:
    std::vector<ScaleTriplet> scales;

    ScaleSet() = default;
    // min(count, cells) cells chosen at random without repetition, each with a random kind.
    ScaleSet(const std::vector<Hexagon*>& cells, int count, const std::vector<ScaleKind>& kinds);
    // The same, choosing only cells whose position `exclude` does not contain.
    ScaleSet(const std::vector<Hexagon*>& cells, const ScaleSet& exclude, int count, const std::vector<ScaleKind>& kinds);

    static const ScaleSet& EMPTY();

    ScaleSet& add(ScaleKind kind, int row, int col);
    bool contains(int row, int col) const;
    bool contains(ScaleKind kind, int row, int col) const;
    bool isEmpty() const { return scales.empty(); }
    ScaleSet& addFromSet(int row, int col, const std::vector<ScaleKind>& kinds);
    static ScaleKind randomScale(const std::vector<ScaleKind>& kinds);
    bool operator==(const ScaleSet&) const = default;

private:
    void addRandomFrom(const std::vector<Hexagon*>& candidates, int count, const std::vector<ScaleKind>& kinds);
};

}  // namespace glimmerfolds::boards
