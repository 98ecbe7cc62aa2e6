/*
 * Makes blank scenery cells, pastes pieces over a cell each with its own outline, and paints thick
 * segments.
 */
#include "tools/sprites/SceneryBrush.h"

PixelMap NewCell()
{
    return PixelMap(kCellSize, kCellSize);
}

void Layer(PixelMap& cell, const PixelMap& piece)
{
    cell.Paste(piece.Outlined(kOutline), 0, 0);
}

void FillStroke(PixelMap& map, Point a, Point b, double radius, char c)
{
    map.Fill([&](double x, double y) { return InStroke(x, y, a, b, radius); }, c);
}
