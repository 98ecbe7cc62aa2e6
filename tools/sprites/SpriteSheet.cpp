/*
 * A sheet starts as an image filled with the key colour; Place paints a sprite into a rectangle
 * through a palette, and Claim records each rectangle, refusing one that leaves the image or
 * overlaps an earlier one. Clear pixels are skipped, so the key colour stays there.
 */
#include "tools/sprites/SpriteSheet.h"

#include <stdexcept>
#include <vector>

#include "tools/sprites/Palette.h"
#include "tools/sprites/PixelMap.h"

namespace
{
bool Overlap(const SheetRect& a, const SheetRect& b)
{
    // Edges are exclusive: rectangles at x 0 and x 24, both 24 wide, touch without overlapping.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}
} // namespace

SpriteSheet::SpriteSheet(int width, int height) : m_image(width, height)
{
    const wxColour key = SheetKeyColour();
    m_image.SetRGB(wxRect(0, 0, width, height), key.Red(), key.Green(), key.Blue());
}

void SpriteSheet::Place(const SheetRect& rect, const PixelMap& sprite, const Palette& palette)
{
    if (sprite.Width() != rect.width || sprite.Height() != rect.height)
        throw std::runtime_error("the sprite for " + rect.name + " is " +
                                 std::to_string(sprite.Width()) + "x" +
                                 std::to_string(sprite.Height()) + ", its rectangle " +
                                 std::to_string(rect.width) + "x" + std::to_string(rect.height));
    // Look every colour up before claiming the rectangle, so that a sprite
    // with an unknown character leaves the sheet as it was.
    std::vector<const wxColour*> colours;
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
        {
            const char c = sprite.At(x, y);
            // Clear pixels get no colour, so the key colour shows through at them.
            colours.push_back(c == PixelMap::kClear ? nullptr : &palette.ColourOf(c));
        }
    // Claim throws before any pixel is painted, so a rectangle that does not fit also leaves the
    // image unchanged.
    Claim(rect);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            if (const wxColour* colour = colours[static_cast<size_t>(y * rect.width + x)])
                m_image.SetRGB(rect.x + x, rect.y + y, colour->Red(), colour->Green(),
                               colour->Blue());
}

void SpriteSheet::Claim(const SheetRect& rect)
{
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > m_image.GetWidth() ||
        rect.y + rect.height > m_image.GetHeight())
        throw std::runtime_error(rect.name + " does not fit on its sheet");
    for (const SheetRect& earlier : m_rects)
        if (Overlap(rect, earlier))
            throw std::runtime_error(rect.name + " overlaps " + earlier.name);
    // A rectangle is recorded only after it has passed every check.
    m_rects.push_back(rect);
}
