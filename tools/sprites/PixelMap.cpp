/*
 * Implements the character-grid picture: building from row strings or mirrored halves, clipped
 * pixel access, area fills sampled at pixel centres, pasting and outlining. Every write goes
 * through Set, so drawing off the edge is silently clipped, and reads off the edge return kClear,
 * which is what lets Outlined handle border pixels.
 */
#include "tools/sprites/PixelMap.h"

#include <stdexcept>

PixelMap::PixelMap(int width, int height, char fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), fill)
{
}

PixelMap PixelMap::FromRows(const std::vector<std::string>& rows)
{
    // The first row sets the width; no rows give an empty 0 × 0 map.
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    PixelMap map(width, static_cast<int>(rows.size()));
    for (int y = 0; y < map.m_height; ++y)
    {
        const std::string& row = rows[static_cast<size_t>(y)];
        if (static_cast<int>(row.size()) != width)
            throw std::runtime_error("row " + std::to_string(y) + " is " +
                                     std::to_string(row.size()) + " wide, not " +
                                     std::to_string(width) + ": \"" + row + "\"");
        for (int x = 0; x < width; ++x)
            map.Set(x, y, row[static_cast<size_t>(x)]);
    }
    return map;
}

PixelMap PixelMap::FromLeftHalves(const std::vector<std::string>& halves, int width)
{
    std::vector<std::string> rows;
    for (const std::string& half : halves)
    {
        if (static_cast<int>(half.size()) != (width + 1) / 2)
            throw std::runtime_error("half row \"" + half + "\" does not fit a width of " +
                                     std::to_string(width));
        // An odd width shares its centre column between the halves.
        const std::string mirrored(half.rbegin() + (width % 2), half.rend());
        rows.push_back(half + mirrored);
    }
    return FromRows(rows);
}

char PixelMap::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return kClear;
    return m_pixels[static_cast<size_t>(y * m_width + x)];
}

void PixelMap::Set(int x, int y, char c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<size_t>(y * m_width + x)] = c;
}

void PixelMap::Fill(const std::function<bool(double x, double y)>& inside, char c)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (inside(x + 0.5, y + 0.5))
                Set(x, y, c);
}

void PixelMap::FillDisc(double centreX, double centreY, double radius, char c)
{
    Fill(
        [&](double x, double y) {
            const double dx = x - centreX;
            const double dy = y - centreY;
            // The boundary counts as inside.
            return dx * dx + dy * dy <= radius * radius;
        },
        c);
}

void PixelMap::Paste(const PixelMap& top, int left, int upper)
{
    for (int y = 0; y < top.m_height; ++y)
        for (int x = 0; x < top.m_width; ++x)
            if (top.At(x, y) != kClear)
                Set(left + x, upper + y, top.At(x, y));
}

void PixelMap::Recolour(char from, char to)
{
    for (char& pixel : m_pixels)
        if (pixel == from)
            pixel = to;
}

PixelMap PixelMap::Outlined(char c) const
{
    // Neighbours are read from the unchanged original, so new outline pixels do not spread further
    // within the same pass.
    PixelMap result = *this;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            if (At(x, y) != kClear)
                continue;
            // Only the four edge neighbours count; a clear pixel touching paint only diagonally
            // stays clear.
            const bool touches = At(x - 1, y) != kClear || At(x + 1, y) != kClear ||
                                 At(x, y - 1) != kClear || At(x, y + 1) != kClear;
            if (touches)
                result.Set(x, y, c);
        }
    return result;
}
