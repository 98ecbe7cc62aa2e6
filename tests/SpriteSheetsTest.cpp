/*
 * Checks the committed sprite sheet files and the painter that draws them. The object sheet is
 * tested through kObjectSprites, a table built from the SpritePiece layout constants, for how much
 * of each rectangle is filled, how each sprite sits on its anchor, and for pixels outside every
 * rectangle. The scenery sheet is read as a grid of kCellSize cells, addressed by band, row and
 * column. One test runs the painter tool into a temporary directory and compares its output byte
 * for byte with the committed files. The last two call SpriteSheet::Place and Palette directly on
 * small sheets.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "level/LevelGeometry.h"
#include "level/SpriteSheetLayout.h"
#include "render/SpriteSheets.h"
#include "tests/TestSupport.h"
#include "tools/sprites/Palette.h"
#include "tools/sprites/PixelMap.h"
#include "tools/sprites/SpriteSheet.h"

namespace
{
// How a sprite has to sit on the pixel that its kind puts on the object's
// point (the anchor).
enum class Placement
{
    // The centre of the sprite's bounding box lies within one pixel of the anchor pixel's centre,
    // in both directions.
    CentredOnAnchor,
    RestsOnAnchor, // ends on the row above the anchor, centred across it
    SpansRectangle // a gate bar, which must reach across the whole cell edge
};

// One sprite area: rect is in absolute sheet coordinates, while anchor is relative to the
// rectangle's top-left corner, as the placement test compares it with bounds taken relative to
// rect.
struct ObjectSprite
{
    const char* what;
    wxRect rect; // in objects1.png
    wxPoint anchor;
    Placement placement;
};

ObjectSprite Sprite(const char* what, const SpritePiece& piece, Placement placement)
{
    // The piece's source rectangle and anchor are copied unchanged; the anchor stays relative to
    // the rectangle.
    return {what, wxRect(piece.sourceX, piece.sourceY, piece.width, piece.height),
            wxPoint(piece.anchorX, piece.anchorY), placement};
}

ObjectSprite PickupSprite(const char* what, int cell)
{
    ObjectSprite sprite = Sprite(what, kPickupSprite, Placement::CentredOnAnchor);
    // Pickup cells run down a column first and then move right. With kPickupGridRows of 2, for
    // example, cell 3 sits one sprite width right and one height down. The anchor needs no offset
    // because it is relative to the rectangle.
    sprite.rect.Offset(kPickupSprite.width * (cell / kPickupGridRows), kPickupSprite.height * (cell % kPickupGridRows));
    return sprite;
}

// Where the object kinds copy their sprites from.
const ObjectSprite kObjectSprites[] = {
    Sprite("kind 5, start", kStartSprite, Placement::CentredOnAnchor),
    Sprite("kind 0, gem", kGemSprite, Placement::CentredOnAnchor),
    Sprite("kind 12, key", kKeySprite, Placement::CentredOnAnchor),
    Sprite("kind 10, bat", kBatSprite, Placement::CentredOnAnchor),
    Sprite("kind 3, slime", kSlimeSprite, Placement::CentredOnAnchor),
    Sprite("kind 2, moving platform", kPlatformSprite, Placement::RestsOnAnchor),
    PickupSprite("kind 8, pickup 0", 0),
    PickupSprite("kind 8, pickup 1", 1),
    PickupSprite("kind 8, pickup 2", 2),
    PickupSprite("kind 8, pickup 3", 3),
    Sprite("kind 9, switch", kSwitchSprite, Placement::CentredOnAnchor),
    Sprite("kind 9, vertical gate bar", kVerticalGateBar, Placement::SpansRectangle),
    Sprite("kind 9, horizontal gate bar", kHorizontalGateBar, Placement::SpansRectangle),
    Sprite("kind 1^, exit", kExitSprite, Placement::CentredOnAnchor),
    Sprite("kind 11, turret", kTurretSprite, Placement::CentredOnAnchor),
    Sprite("kind 11, aim marker", kTurretTargetSprite, Placement::CentredOnAnchor),
};

// Scenery: a grid of cells, three bands of three rows of eight; kind 6 puts
// pixel (12, 15) of a cell on the object's point.
constexpr int kSceneryBands = 3;
constexpr int kSceneryRowsPerBand = kSceneryBandRows;
constexpr int kSceneryColumns = 8;
// The row of a scenery cell that lands on the object's point, taken from the layout's scenery
// piece.
constexpr int kSceneryAnchorRow = kScenerySprite.anchorY;

// Exact match on all three channels; a difference in any one channel counts as sprite.
bool IsKey(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == kBackgroundRed && image.GetGreen(x, y) == kBackgroundGreen &&
           image.GetBlue(x, y) == kBackgroundBlue;
}

// The bounds are inclusive: GetRight and GetBottom are the last column and row inside area.
int SpritePixelCount(const wxImage& image, const wxRect& area)
{
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            count += IsKey(image, x, y) ? 0 : 1;
    return count;
}

// The smallest rectangle, relative to area, around the pixels of area that
// are not the key colour; empty when there are none.
wxRect SpriteBounds(const wxImage& image, const wxRect& area)
{
    // Starts empty; the first non-key pixel becomes a 1x1 rectangle, and later ones grow it by
    // union.
    wxRect bounds;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (!IsKey(image, area.x + x, area.y + y))
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
    return bounds;
}

wxImage LoadSheet(const std::string& path)
{
    wxImage image;
    // EXPECT rather than ASSERT, so a missing file fails the test and returns an invalid image,
    // which callers check with IsOk.
    EXPECT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_PNG)) << path;
    return image;
}

wxRect SceneryCell(int band, int row, int column)
{
    // Bands stack vertically, each kSceneryRowsPerBand cells tall. E.g. band 1, row 2, column 5
    // starts at x = 5 * kCellSize and y = (kSceneryRowsPerBand + 2) * kCellSize.
    return wxRect(kCellSize * column, kCellSize * (kSceneryRowsPerBand * band + row), kCellSize,
                  kCellSize);
}

// Compares the two areas at the same offsets, over a's width and height only.
int DifferingPixels(const wxImage& image, const wxRect& a, const wxRect& b)
{
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
        {
            const bool same = image.GetRed(a.x + x, a.y + y) == image.GetRed(b.x + x, b.y + y) &&
                              image.GetGreen(a.x + x, a.y + y) == image.GetGreen(b.x + x, b.y + y) &&
                              image.GetBlue(a.x + x, a.y + y) == image.GetBlue(b.x + x, b.y + y);
            count += same ? 0 : 1;
        }
    return count;
}

void ExpectSamePixels(const std::string& expectedPath, const std::string& actualPath)
{
    SCOPED_TRACE(expectedPath);
    const wxImage expected = LoadSheet(expectedPath);
    const wxImage actual = LoadSheet(actualPath);
    ASSERT_TRUE(expected.IsOk() && actual.IsOk());
    ASSERT_EQ(expected.GetSize(), actual.GetSize());
    // Three bytes per pixel, because GetData holds RGB only and alpha is kept apart; only colour
    // is compared.
    const size_t bytes = 3u * expected.GetWidth() * expected.GetHeight();
    EXPECT_EQ(std::memcmp(expected.GetData(), actual.GetData(), bytes), 0)
        << "differs from what the painter draws now: run build/tools/vellmora_draw_sprites "
           "from the repository root and commit its output";
}

std::vector<std::string> PngFilesIn(const std::string& directory)
{
    std::vector<std::string> names;
    wxDir dir(directory);
    wxString name;
    // Only files matching *.png are listed; a directory that does not open yields an empty list.
    for (bool found = dir.IsOpened() && dir.GetFirst(&name, "*.png", wxDIR_FILES); found;
         found = dir.GetNext(&name))
        names.push_back(name.ToStdString());
    // Sorted so that two listings compare equal whatever order the directory returns the names in.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(SpriteSheetFiles, EveryObjectSpriteFillsItsRectangle)
{
    const wxImage sheet = LoadSheet(kSpriteSheet0File);
    ASSERT_TRUE(sheet.IsOk());
    ASSERT_GE(sheet.GetWidth(), 64);
    ASSERT_GE(sheet.GetHeight(), 131);
    for (const ObjectSprite& sprite : kObjectSprites)
    {
        SCOPED_TRACE(sprite.what);
        // A sprite that covers less than a fifth of its rectangle would
        // look lost at the object's point.
        EXPECT_GE(SpritePixelCount(sheet, sprite.rect) * 5, sprite.rect.width * sprite.rect.height);
    }
}

TEST(SpriteSheetFiles, ObjectSpritesSitOnTheirAnchors)
{
    const wxImage sheet = LoadSheet(kSpriteSheet0File);
    ASSERT_TRUE(sheet.IsOk());
    for (const ObjectSprite& sprite : kObjectSprites)
    {
        SCOPED_TRACE(sprite.what);
        const wxRect bounds = SpriteBounds(sheet, sprite.rect);
        ASSERT_FALSE(bounds.IsEmpty());
        // Pixel centres sit at +0.5. E.g. a sprite covering x 0..2 has its middle at 1.5, which
        // matches an anchor at x 1 (1 + 0.5).
        const double middleX = bounds.x + bounds.width / 2.0;
        const double middleY = bounds.y + bounds.height / 2.0;
        const double anchorX = sprite.anchor.x + 0.5;
        const double anchorY = sprite.anchor.y + 0.5;
        switch (sprite.placement)
        {
        case Placement::CentredOnAnchor:
            EXPECT_LE(std::abs(middleX - anchorX), 1.0) << "middle x " << middleX;
            EXPECT_LE(std::abs(middleY - anchorY), 1.0) << "middle y " << middleY;
            break;
        case Placement::RestsOnAnchor:
            EXPECT_LE(std::abs(middleX - anchorX), 1.0) << "middle x " << middleX;
            // The sprite's last row must be exactly the row above the anchor.
            EXPECT_EQ(bounds.GetBottom(), sprite.anchor.y - 1);
            break;
        case Placement::SpansRectangle:
            // Bounds are relative to rect, so a bar that reaches all four edges of its rectangle
            // equals (0, 0, width, height).
            EXPECT_EQ(bounds, wxRect(0, 0, sprite.rect.width, sprite.rect.height));
            break;
        }
    }
}

TEST(SpriteSheetFiles, ObjectSheetIsKeyOutsideTheRectangles)
{
    const wxImage sheet = LoadSheet(kSpriteSheet0File);
    ASSERT_TRUE(sheet.IsOk());
    int stray = 0;
    for (int y = 0; y < sheet.GetHeight(); ++y)
        for (int x = 0; x < sheet.GetWidth(); ++x)
        {
            bool inSprite = false;
            for (const ObjectSprite& sprite : kObjectSprites)
                inSprite = inSprite || sprite.rect.Contains(x, y);
            // Because of short-circuiting, stray grows only for non-key pixels outside every
            // rectangle; the first five are reported and the rest only counted.
            if (!inSprite && !IsKey(sheet, x, y) && stray++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " lies outside every sprite";
        }
    EXPECT_EQ(stray, 0);
}

TEST(SpriteSheetFiles, SceneryCellsAreDistinctSpritesStandingOnTheAnchorRow)
{
    const wxImage sheet = LoadSheet(kSpriteSheet1File);
    ASSERT_TRUE(sheet.IsOk());
    // The sheet must hold the whole grid before any cell is read.
    ASSERT_GE(sheet.GetWidth(), kSceneryColumns * kCellSize);
    ASSERT_GE(sheet.GetHeight(), kSceneryBands * kSceneryRowsPerBand * kCellSize);

    std::vector<wxRect> cells;
    for (int band = 0; band < kSceneryBands; ++band)
        for (int row = 0; row < kSceneryRowsPerBand; ++row)
            for (int column = 0; column < kSceneryColumns; ++column)
            {
                SCOPED_TRACE(testing::Message()
                             << "band " << band << " row " << row << " column " << column);
                const wxRect cell = SceneryCell(band, row, column);
                // Each cell needs at least two rows' worth of non-key pixels.
                EXPECT_GE(SpritePixelCount(sheet, cell), kCellSize * 2);
                // Scenery stands on the object's point: something of it lies
                // on the anchor's row.
                const wxRect anchorRow(cell.x, cell.y + kSceneryAnchorRow, kCellSize, 1);
                EXPECT_GT(SpritePixelCount(sheet, anchorRow), 0);
                cells.push_back(cell);
            }

    // Every cell differs from every other in at least a row's worth of
    // pixels, so that no two look alike on the map.
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
            EXPECT_GE(DifferingPixels(sheet, cells[a], cells[b]), kCellSize)
                << "cells " << a << " and " << b << " (numbered row by row)";

    // A sheet larger than the grid keeps the rest in the key colour.
    const wxRect grid(0, 0, kSceneryColumns * kCellSize,
                      kSceneryBands * kSceneryRowsPerBand * kCellSize);
    const wxRect whole(0, 0, sheet.GetWidth(), sheet.GetHeight());
    // The grid lies inside the whole sheet, so equal counts mean no non-key pixel lies outside the
    // grid.
    EXPECT_EQ(SpritePixelCount(sheet, whole), SpritePixelCount(sheet, grid));
}

TEST(SpriteSheetFiles, CommittedSheetsAreThePaintersOutput)
{
    const TempDir out;
    // Single quotes keep the shell from splitting the tool path and the output directory.
    const std::string command =
        std::string("'") + VELLMORA_DRAW_SPRITES + "' '" + out.Path() + "'";
    // std::system returns the shell's status; zero means the painter exited normally.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    ExpectSamePixels(kSpriteSheet0File, out.File(kSpriteSheet0File));
    ExpectSamePixels(kSpriteSheet1File, out.File(kSpriteSheet1File));

    // Relative paths, so the committed sheets are looked up from the working directory; the
    // painter writes the same relative layout under out.
    const std::vector<std::string> committed = PngFilesIn("docs/sprites");
    const std::vector<std::string> painted = PngFilesIn(out.File("docs/sprites"));
    EXPECT_FALSE(painted.empty());
    // Same names in the same sorted order, so neither side has a sheet that the other lacks.
    EXPECT_EQ(committed, painted);
    for (const std::string& name : painted)
        ExpectSamePixels("docs/sprites/" + name, out.File("docs/sprites/" + name));
}

TEST(SpriteSheetPainter, RefusesRectanglesThatOverlapOrLeaveTheSheet)
{
    struct Case
    {
        const char* name;
        SheetRect second;
        bool refused;
    };
    const Case cases[] = {
        {"shares a corner pixel", {"second", 3, 3, 4, 4}, true},
        {"lies inside", {"second", 1, 1, 2, 2}, true},
        {"touches the right edge", {"second", 4, 0, 4, 4}, false},
        {"touches the bottom edge", {"second", 0, 4, 4, 4}, false},
        {"reaches past the sheet", {"second", 7, 7, 4, 4}, true},
    };
    const Palette colours{{'x', wxColour(255, 0, 0)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SpriteSheet sheet(10, 10);
        // Every case places the same 4x4 sprite at the origin before trying the second one.
        sheet.Place({"first", 0, 0, 4, 4}, PixelMap(4, 4, 'x'), colours);
        const PixelMap sprite(c.second.width, c.second.height, 'x');
        if (c.refused)
        {
            EXPECT_THROW(sheet.Place(c.second, sprite, colours), std::runtime_error);
        }
        else
        {
            EXPECT_NO_THROW(sheet.Place(c.second, sprite, colours));
        }
    }
}

TEST(SpriteSheetPainter, PaintsOnlyTheSpritesPixelsAndRefusesTheKeyColour)
{
    SpriteSheet sheet(6, 4);
    const Palette colours{{'x', wxColour(255, 0, 0)}};
    // The 'x' pixels land at (2, 1), (4, 1) and (3, 2); '.' is left unpainted, so (3, 1) keeps the
    // key colour.
    sheet.Place({"sprite", 2, 1, 3, 2}, PixelMap::FromRows({"x.x", ".x."}), colours);
    const wxImage& image = sheet.Image();
    // Three painted pixels, and key everywhere else.
    EXPECT_EQ(SpritePixelCount(image, wxRect(0, 0, 6, 4)), 3);
    EXPECT_EQ(wxColour(image.GetRed(2, 1), image.GetGreen(2, 1), image.GetBlue(2, 1)),
              wxColour(255, 0, 0));
    EXPECT_TRUE(IsKey(image, 3, 1));
    EXPECT_FALSE(IsKey(image, 3, 2));

    // A palette colour equal to the background is refused at construction, since it could not be
    // told from the key.
    EXPECT_THROW(Palette({{'x', wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue)}}),
                 std::runtime_error);
    // The pixel map is 3 wide but the rectangle only 2, so the size mismatch is refused.
    EXPECT_THROW(sheet.Place({"too small", 0, 3, 2, 1}, PixelMap(3, 1, 'x'), colours),
                 std::runtime_error);
    // 'q' has no palette entry.
    EXPECT_THROW(sheet.Place({"no colour", 0, 3, 1, 1}, PixelMap(1, 1, 'q'), colours),
                 std::runtime_error);
}
