/*
 * Writes the README pictures: each object sprite cut out and enlarged four times, then the scenery
 * sheet enlarged three times with a grid over its cells.
 */
#include "tools/sprites/SpriteLegend.h"

#include "tools/sprites/SpriteSheet.h"

namespace
{
constexpr int kSpriteScale = 4;
constexpr int kSceneryScale = 3;

wxImage Enlarged(const wxImage& image, int scale)
{
    return image.Scale(image.GetWidth() * scale, image.GetHeight() * scale,
                       wxIMAGE_QUALITY_NEAREST);
}

// Thin lines between the cells make the grid readable; every third one, a
// band boundary, is darker.
void DrawCellGrid(wxImage& image, int cellSize, int cellsPerBand)
{
    for (int line = 1; line * cellSize < image.GetHeight(); ++line)
    {
        const unsigned char shade = line % cellsPerBand == 0 ? 60 : 170;
        image.SetRGB(wxRect(0, line * cellSize, image.GetWidth(), 1), shade, shade, shade + 10);
    }
    for (int line = 1; line * cellSize < image.GetWidth(); ++line)
        image.SetRGB(wxRect(line * cellSize, 0, 1, image.GetHeight()), 170, 170, 180);
}
} // namespace

bool WriteSpriteLegend(const SpriteSheet& objects, const SpriteSheet& scenery,
                       const std::string& directory)
{
    for (const SheetRect& rect : objects.Rects())
    {
        const wxImage sprite =
            objects.Image().GetSubImage(wxRect(rect.x, rect.y, rect.width, rect.height));
        // Stops at the first file that fails, so the sprites before it stay written and the
        // scenery picture is not.
        if (!Enlarged(sprite, kSpriteScale)
                 .SaveFile(directory + "/" + rect.name + ".png", wxBITMAP_TYPE_PNG))
            return false;
    }
    wxImage sheet = Enlarged(scenery.Image(), kSceneryScale);
    // 24 is the scenery cell size and 3 its rows per band, giving lines every 72 pixels and a dark
    // one every 216.
    DrawCellGrid(sheet, 24 * kSceneryScale, 3);
    return sheet.SaveFile(directory + "/scenery.png", wxBITMAP_TYPE_PNG);
}
