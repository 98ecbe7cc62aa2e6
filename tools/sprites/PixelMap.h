#pragma once

#include <functional>
#include <string>
#include <vector>

// A small picture of palette characters, one per pixel; kClear marks a pixel
// that the sprite leaves to the background. Sprites are written as rows of
// characters and shaped further with the operations below before a palette
// turns them into colours.
class PixelMap
{
public:
    static constexpr char kClear = '.';

    PixelMap(int width, int height, char fill = kClear);

    // One string per row, all of the same length; throws when they are not.
    static PixelMap FromRows(const std::vector<std::string>& rows);
    // Rows that hold only the left half of a left-right symmetric picture,
    // centre column included when width is odd.
    static PixelMap FromLeftHalves(const std::vector<std::string>& halves, int width);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Pixels outside the map read as kClear and ignore writes.
    char At(int x, int y) const;
    void Set(int x, int y, char c);

    // Paints c on every pixel whose centre (x + 0.5, y + 0.5) satisfies inside.
    void Fill(const std::function<bool(double x, double y)>& inside, char c);
    void FillDisc(double centreX, double centreY, double radius, char c);

    // Copies the painted pixels of top with its top-left corner at (left, upper).
    void Paste(const PixelMap& top, int left, int upper);
    void Recolour(char from, char to);

    // A copy with c on every clear pixel that touches a painted one edgewise.
    PixelMap Outlined(char c) const;

private:
    int m_width;
    int m_height;
    std::string m_pixels; // row-major
};
