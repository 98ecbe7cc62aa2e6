#pragma once

#include <cstdint>

// The map is a grid of 33 x 25 cells of 24 x 24 pixels: a one-cell border
// around the 31 x 23 interior that a level data string describes. Cell
// (column c, row r) has the index r * kGridColumns + c in every per-cell array.
constexpr int kGridColumns = 33;
constexpr int kGridRows = 25;
constexpr int kCellCount = kGridColumns * kGridRows;
constexpr int kCellSize = 24;
constexpr int kMapWidth = kGridColumns * kCellSize;
constexpr int kMapHeight = kGridRows * kCellSize;

constexpr int kFirstInteriorColumn = 1;
constexpr int kLastInteriorColumn = kGridColumns - 2;
constexpr int kFirstInteriorRow = 1;
constexpr int kLastInteriorRow = kGridRows - 2;
constexpr int kInteriorCellCount = (kGridColumns - 2) * (kGridRows - 2);

// Cell values: 0..32 name a tile image of the atlas, 32 being the solid tile
// of the border; 33 is an empty cell that draws no tile.
constexpr int32_t kBorderCell = 32;
constexpr int32_t kEmptyCell = 33;

// The map background colour: what the map is cleared to, the lightest shade
// of the tile atlas and the transparent key of the atlas and the sprite sheets.
constexpr unsigned char kBackgroundRed = 202;
constexpr unsigned char kBackgroundGreen = 202;
constexpr unsigned char kBackgroundBlue = 208;

constexpr int CellIndex(int column, int row)
{
    return row * kGridColumns + column;
}

constexpr bool IsBorderCell(int column, int row)
{
    return column == 0 || column == kGridColumns - 1 || row == 0 || row == kGridRows - 1;
}
