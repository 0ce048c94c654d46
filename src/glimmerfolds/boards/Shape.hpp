#pragma once

#include <optional>
#include <vector>

namespace glimmerfolds::boards {

// The board outline: rows x cols slots and which existing cells start hidden (row-major).
class Shape {
public:
    int rows = 0;
    int cols = 0;
    // Absent only in a freshly read, incomplete record.
    std::optional<std::vector<bool>> disabled;

    Shape() = default;
    Shape(int r, int c) : rows(r), cols(c), disabled(std::vector<bool>(static_cast<std::size_t>(r > 0 && c > 0 ? r * c : 0), false)) {}

    Shape& disableCell(int row, int col) { setCellEnabled(false, row, col); return *this; }
    Shape& enableCell(int row, int col) { setCellEnabled(true, row, col); return *this; }
    Shape& disableCol(int col) { for (int r = 0; r < rows; ++r) disableCell(r, col); return *this; }
    Shape& disableRow(int row) { for (int c = 0; c < cols; ++c) disableCell(row, c); return *this; }
    int size() const { return rows * cols; }
    // Entry `index` of the disabled list (false where the list is absent or too short).
    bool isDisabled(int index) const {
        return disabled && index >= 0 && static_cast<std::size_t>(index) < disabled->size() && (*disabled)[static_cast<std::size_t>(index)];
    }
    bool operator==(const Shape&) const = default;

private:
    void setCellEnabled(bool enabled, int row, int col) {
        if (row < 0 || col < 0 || row >= rows || col >= cols) return;
        if (!disabled) disabled = std::vector<bool>(static_cast<std::size_t>(size()), false);
        (*disabled)[static_cast<std::size_t>(row * cols + col)] = !enabled;
    }
};

}  // namespace glimmerfolds::boards
