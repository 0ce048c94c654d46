#pragma once

#include <memory>
#include <vector>

#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/Shape.hpp"

namespace glimmerfolds::boards {

// The grid of slots. Cells are owned here for the board's whole life (also after a column move
// pushed them off the grid), so their addresses never change.
class Cells {
public:
    explicit Cells(const Shape& shape);
    Cells(const Cells&) = delete;
    Cells& operator=(const Cells&) = delete;

    void createCells(const Shape& shape);
    void findNetCells();
    // The slot's cell; null for a slot without a cell; Hexagon::NONE() beyond the grid.
    Hexagon* getCell(int index) const;
    const std::vector<Hexagon*>& getCells() const { return cells; }
    const std::vector<Hexagon*>& getNetCells() const { return netCells; }
    // Replaces a slot's entry (a cell of this grid, or null).
    void set(int index, Hexagon* cell);
    int size() const { return static_cast<int>(cells.size()); }
    const Shape& getShape() const { return shape; }

private:
    Shape shape;
    std::vector<std::unique_ptr<Hexagon>> storage;
    std::vector<Hexagon*> cells;
    std::vector<Hexagon*> netCells;
};

}  // namespace glimmerfolds::boards
