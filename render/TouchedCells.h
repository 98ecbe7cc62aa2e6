#pragma once

#include <cstdint>
#include <vector>

// The cells of the map that something has drawn into before their own tile
// and text: an object, or a text reaching out of its cell. The compositor
// may copy a finished cell from its cache only onto a cell left untouched,
// which still holds nothing but the background.
class TouchedCells
{
public:
    TouchedCells();

    // Marks every cell that the pixels from (left, top) to (right, bottom),
    // both included, overlap. The area may reach past the map or lie wholly
    // outside it: object coordinates come from level data and may be
    // anything that 32 bits hold, and an area
    // reaching from there may pass the end of the 32-bit range.
    void Mark(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void MarkAll();
    bool IsTouched(int column, int row) const;

private:
    std::vector<bool> m_touched;
};
