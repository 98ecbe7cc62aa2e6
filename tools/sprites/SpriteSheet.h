#pragma once

#include <string>
#include <vector>

#include <wx/image.h>

class Palette;
class PixelMap;

// Where one sprite lies in a sheet.
struct SheetRect
{
    std::string name;
    int x;
    int y;
    int width;
    int height;
};

// A sheet being painted: every pixel starts in the transparent key colour
// and only the rectangles that sprites are placed into change. Placing
// throws when a rectangle leaves the sheet or overlaps an earlier one,
// because the program would then copy parts of one sprite with another.
class SpriteSheet
{
public:
    SpriteSheet(int width, int height);

    // Paints sprite, which must have the rectangle's size, into rect.
    void Place(const SheetRect& rect, const PixelMap& sprite, const Palette& palette);

    const wxImage& Image() const { return m_image; }
    const std::vector<SheetRect>& Rects() const { return m_rects; }

private:
    void Claim(const SheetRect& rect);

    wxImage m_image;
    std::vector<SheetRect> m_rects;
};
