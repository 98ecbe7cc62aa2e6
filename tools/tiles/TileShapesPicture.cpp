/*
 * Builds the reference picture of every cell value from an image of the tile atlas.
 * DrawTileShapesPicture checks the atlas size, fills the picture with the map background, then for
 * each value copies the enlarged tile, draws a frame around it and writes its label beneath.
 * TileShapeOrigin is the single layout rule that all three drawing steps share, so they stay
 * aligned. AtlasImage should be applied to the atlas bitmap first, so that transparent pixels
 * carry the background colour.
 */
#include "tools/tiles/TileShapesPicture.h"

#include <stdexcept>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "render/TileAtlas.h"
#include "tools/tiles/PixelFont.h"

namespace
{
constexpr int kTileSize = kCellSize * kTileShapesScale;
constexpr int kMargin = 12;
constexpr int kLabelGap = 8;
constexpr int kCharacterScale = 3;
constexpr int kValueScale = 2;
// Between the character and its value, in pixels.
constexpr int kLabelSpacing = 9;
// The label row is as tall as the larger character glyph, and the value is bottom-aligned within
// it.
constexpr int kLabelHeight = PixelFont::kGlyphHeight * kCharacterScale;
constexpr int kShapeWidth = kMargin + kTileSize + kMargin;
constexpr int kShapeHeight = kMargin + kTileSize + kLabelGap + kLabelHeight + kMargin;
// Ceiling division: 34 values in rows of 8 gives (34 + 7) / 8 = 5 rows, the last one holding only
// 2 shapes.
constexpr int kPictureRows = (kTileShapeValues + kTileShapesPerRow - 1) / kTileShapesPerRow;

// The frame marks the cell's edge, which the light parts of a tile do not
// show: they are the map background. It is darker than any atlas shade.
const unsigned char kFrame[] = {70, 70, 82};
const unsigned char kInk[] = {30, 30, 38};

void CopyEnlargedTile(const wxImage& atlas, int value, wxImage& picture)
{
    const wxPoint origin = TileShapeOrigin(value);
    for (int row = 0; row < kCellSize; ++row)
        for (int column = 0; column < kCellSize; ++column)
        {
            // Atlas tiles are stacked vertically, so tile value starts kCellSize * value rows
            // down; each atlas pixel becomes a kTileShapesScale square.
            const int atlasRow = kCellSize * value + row;
            picture.SetRGB(wxRect(origin.x + kTileShapesScale * column, origin.y + kTileShapesScale * row,
                                  kTileShapesScale, kTileShapesScale),
                           atlas.GetRed(column, atlasRow), atlas.GetGreen(column, atlasRow),
                           atlas.GetBlue(column, atlasRow));
        }
}

void DrawFrame(int value, wxImage& picture)
{
    const wxPoint origin = TileShapeOrigin(value);
    // The frame lies one pixel outside the tile on every side, so it never covers a tile pixel and
    // falls inside the margin.
    const int left = origin.x - 1, top = origin.y - 1, size = kTileSize + 2;
    for (const wxRect& edge : {wxRect(left, top, size, 1), wxRect(left, top + size - 1, size, 1),
                               wxRect(left, top, 1, size), wxRect(left + size - 1, top, 1, size)})
        picture.SetRGB(edge, kFrame[0], kFrame[1], kFrame[2]);
}

// The tile character, large, and the cell value, small, side by side on a
// common bottom line, centred under the tile.
void DrawLabel(int value, wxImage& picture)
{
    const std::string character(1, kTileAlphabet[value]);
    const std::string number = std::to_string(value);
    const int width = PixelFont::TextWidth(character, kCharacterScale) + kLabelSpacing
        + PixelFont::TextWidth(number, kValueScale);
    const wxPoint origin = TileShapeOrigin(value);
    const int left = origin.x + (kTileSize - width) / 2;
    const int top = origin.y + kTileSize + kLabelGap;
    PixelFont::Draw(picture, left, top, character, kCharacterScale, kInk[0], kInk[1], kInk[2]);
    PixelFont::Draw(picture, left + PixelFont::TextWidth(character, kCharacterScale) + kLabelSpacing,
                    top + kLabelHeight - PixelFont::kGlyphHeight * kValueScale, number, kValueScale, kInk[0],
                    kInk[1], kInk[2]);
}
} // namespace

wxImage AtlasImage(const wxBitmap& atlas)
{
    wxImage image = atlas.ConvertToImage();
    if (image.HasMask())
    {
        // Mask pixels are repainted in the background colour. The mask is then dropped, so no
        // later step treats them as transparent.
        image.Replace(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue(), kBackgroundRed,
                      kBackgroundGreen, kBackgroundBlue);
        image.SetMask(false);
    }
    return image;
}

wxPoint TileShapeOrigin(int value)
{
    // Value 9 falls in column 9 % 8 = 1 and row 9 / 8 = 1, so its tile starts one shape width and
    // one shape height in, plus the margin.
    return wxPoint(kShapeWidth * (value % kTileShapesPerRow) + kMargin,
                   kShapeHeight * (value / kTileShapesPerRow) + kMargin);
}

wxImage DrawTileShapesPicture(const wxImage& atlas)
{
    if (atlas.GetWidth() < kCellSize || atlas.GetHeight() < kCellSize * kAtlasTileCount)
        throw std::runtime_error("the tile atlas is smaller than 33 tiles");
    wxImage picture(kShapeWidth * kTileShapesPerRow, kShapeHeight * kPictureRows);
    picture.SetRGB(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()), kBackgroundRed, kBackgroundGreen,
                   kBackgroundBlue);
    for (int value = 0; value < kTileShapeValues; ++value)
    {
        // Values the atlas has no tile for get only a frame and a label.
        if (value < kAtlasTileCount)
            CopyEnlargedTile(atlas, value, picture);
        DrawFrame(value, picture);
        DrawLabel(value, picture);
    }
    return picture;
}
