/*
 * Builds a row-major table of cell pointers, with storage owning the hexagons and netCells listing
 * the non-null entries.
 */
#include "glimmerfolds/boards/Cells.hpp"

namespace glimmerfolds::boards {

Cells::Cells(const Shape& s) : shape(s) { createCells(s); }

void Cells::createCells(const Shape& s) {
    cells.clear();
    int rows = s.rows > 0 ? s.rows : 0;
    int cols = s.cols > 0 ? s.cols : 0;
    int count = rows * cols;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int row = i / cols;
        int col = i % cols;
        // Only even row + col holds a hexagon; the null keeps index = row * cols + col true. With
        // 4 columns, index 4 (1,0) is null and 5 (1,1) a cell.
        if ((row + col) % 2 != 0) {
            cells.push_back(nullptr);
            continue;
        }
        storage.push_back(std::make_unique<Hexagon>(i, row, col));
        Hexagon* cell = storage.back().get();
        if (s.isDisabled(i)) cell->setVisible(false);
        cells.push_back(cell);
    }
    findNetCells();
}

void Cells::findNetCells() {
    netCells.clear();
    for (Hexagon* cell : cells)
        if (cell) netCells.push_back(cell);
}

// Out of range yields the NONE object, but a gap inside the grid yields nullptr.
Hexagon* Cells::getCell(int index) const {
    if (index < 0 || index >= size()) return &Hexagon::NONE();
    return cells[static_cast<std::size_t>(index)];
}

// Leaves netCells as it was until findNetCells() runs again.
void Cells::set(int index, Hexagon* cell) {
    if (index < 0 || index >= size()) return;
    cells[static_cast<std::size_t>(index)] = cell;
}

}  // namespace glimmerfolds::boards
