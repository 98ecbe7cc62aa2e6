#pragma once

#include <utility>
#include <vector>

class PixelMap;

// Geometry for painting with PixelMap::Fill: each tells whether a point
// (a pixel centre) lies inside a shape. Coordinates are in pixels, y down.
using Point = std::pair<double, double>;

// A stroke of the given radius around the segment from a to b.
bool InStroke(double x, double y, Point a, Point b, double radius);
bool InEllipse(double x, double y, Point centre, double radiusX, double radiusY);
bool InPolygon(double x, double y, const std::vector<Point>& corners);

// Lights a shape from the top left: pixels of base whose right or lower
// neighbour lies outside the shape (clear, or an outline) become dark,
// those whose left or upper neighbour does become light.
void Bevel(PixelMap& map, char base, char light, char dark);
