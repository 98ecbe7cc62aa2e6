#include "render/TouchedCells.h"

#include <algorithm>
#include <cstdint>

#include "level/LevelGeometry.h"

namespace
{
// The cell column or row of a pixel coordinate, rounded down (so that a
// pixel left of or above the map does not round into it) and clamped to
// the grid.
int CellOf(int64_t pixel, int cells)
{
    const int64_t cell = pixel >= 0 ? pixel / kCellSize : -((-pixel + kCellSize - 1) / kCellSize);
    return static_cast<int>(std::clamp<int64_t>(cell, -1, cells));
}
} // namespace

TouchedCells::TouchedCells() : m_touched(kCellCount, false)
{
}

void TouchedCells::Mark(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const int firstColumn = std::max(0, CellOf(left, kGridColumns));
    const int lastColumn = std::min(kGridColumns - 1, CellOf(right, kGridColumns));
    const int firstRow = std::max(0, CellOf(top, kGridRows));
    const int lastRow = std::min(kGridRows - 1, CellOf(bottom, kGridRows));
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            m_touched[CellIndex(column, row)] = true;
}

void TouchedCells::MarkAll()
{
    std::fill(m_touched.begin(), m_touched.end(), true);
}

bool TouchedCells::IsTouched(int column, int row) const
{
    return m_touched[CellIndex(column, row)];
}
