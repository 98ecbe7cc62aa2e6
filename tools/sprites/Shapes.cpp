/*
 * Point-in-shape tests that drawings hand to PixelMap::Fill, and Bevel, which shades a filled
 * shape from each pixel's neighbours.
 */
#include "tools/sprites/Shapes.h"

#include <algorithm>

#include "tools/sprites/PixelMap.h"

bool InStroke(double x, double y, Point a, Point b, double radius)
{
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the point's projection onto the segment clamped to its ends, so the distance is to the
    // nearest point of the segment; a zero-length segment leaves t at 0, a disc around a.
    double t = 0;
    if (lengthSquared > 0)
        t = std::clamp(((x - a.first) * dx + (y - a.second) * dy) / lengthSquared, 0.0, 1.0);
    const double px = a.first + t * dx - x;
    const double py = a.second + t * dy - y;
    return px * px + py * py <= radius * radius;
}

bool InEllipse(double x, double y, Point centre, double radiusX, double radiusY)
{
    const double u = (x - centre.first) / radiusX;
    const double v = (y - centre.second) / radiusY;
    return u * u + v * v <= 1.0;
}

bool InPolygon(double x, double y, const std::vector<Point>& corners)
{
    // Even-odd rule: count the edges that a ray to the right crosses.
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
    {
        const auto [xi, yi] = corners[i];
        const auto [xj, yj] = corners[j];
        // The half-open test counts a shared vertex once and guarantees yj differs from yi before
        // dividing.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

void Bevel(PixelMap& map, char base, char light, char dark)
{
    const PixelMap before = map;
    const auto outside = [&](int x, int y) {
        const char c = before.At(x, y);
        return c == PixelMap::kClear || c == 'k';
    };
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
        {
            if (before.At(x, y) != base)
                continue;
            // Dark is tested first, so a pixel one wide with outside on both sides turns dark.
            if (outside(x + 1, y) || outside(x, y + 1))
                map.Set(x, y, dark);
            else if (outside(x - 1, y) || outside(x, y - 1))
                map.Set(x, y, light);
        }
}
