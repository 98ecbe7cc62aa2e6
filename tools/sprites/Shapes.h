#pragma once

#include <cstdint>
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
// neighbour lies outside the shape become dark, those whose left or upper
// neighbour does become light.
void Bevel(PixelMap& map, char base, char light, char dark);

// Repeatable pseudo-random numbers, the same on every platform, so that the
// painted sheets never change unless the drawing code does.
class Dice
{
public:
    explicit Dice(uint32_t seed);
    double Between(double low, double high);
    int Pick(int count); // 0 .. count - 1
    bool Flip() { return Pick(2) == 1; }

private:
    uint32_t m_state;
};
