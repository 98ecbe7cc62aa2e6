#include <array>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "level/LevelGeometry.h"
#include "render/MapRenderer.h"
#include "render/TileAtlas.h"

namespace
{
using Rgb = std::tuple<int, int, int>;

constexpr Rgb kLightest{202, 202, 208};
constexpr Rgb kDarkest{122, 122, 136};

// Shade n of the ramp: red and green fall by 5 a step, blue by 4 and 5 in turn.
Rgb Shade(int n)
{
    return {202 - 5 * n, 202 - 5 * n, 208 - 9 * (n / 2) - 4 * (n % 2)};
}

// Which shade a colour is, or -1 when it is none of the ramp.
int ShadeIndex(const Rgb& colour)
{
    for (int n = 0; n < kShadeCount; ++n)
        if (Shade(n) == colour)
            return n;
    return -1;
}

// The built atlas of a fresh renderer.
wxBitmap BuildAtlas()
{
    MapRenderer renderer;
    EXPECT_TRUE(renderer.BuildTileAtlas());
    return renderer.GetTileAtlas();
}

// The atlas's own colours: a masked bitmap converts with its transparent
// pixels replaced by a marker colour, so read a copy without the mask.
wxImage UnmaskedPixels(const wxBitmap& atlas)
{
    wxBitmap copy = atlas.GetSubBitmap(wxRect(0, 0, atlas.GetWidth(), atlas.GetHeight()));
    copy.SetMask(nullptr);
    return copy.ConvertToImage();
}

Rgb TilePixel(const wxImage& atlas, int tile, int row, int column)
{
    const int y = tile * kCellSize + row;
    return {atlas.GetRed(column, y), atlas.GetGreen(column, y), atlas.GetBlue(column, y)};
}

std::set<Rgb> TileColours(const wxImage& atlas, int tile)
{
    std::set<Rgb> colours;
    for (int row = 0; row < kCellSize; ++row)
        for (int column = 0; column < kCellSize; ++column)
            colours.insert(TilePixel(atlas, tile, row, column));
    return colours;
}

testing::Message Where(int tile, int row, int column)
{
    return testing::Message() << "tile " << tile << " row " << row << " column " << column;
}
} // namespace

TEST(TileAtlas, IsOneColumnOfThirtyThreeMaskedTiles)
{
    const wxBitmap atlas = BuildAtlas();
    ASSERT_TRUE(atlas.IsOk());
    EXPECT_EQ(atlas.GetWidth(), 24);
    EXPECT_EQ(atlas.GetHeight(), 33 * 24);
    EXPECT_NE(atlas.GetMask(), nullptr);
}

// Halves, diagonals and the solid tile, pixel by pixel: the half edges fall
// on pixel boundaries (no intermediate shade) and a diagonal's own pixels
// take the shade of the part of them that the mask covers.
TEST(TileAtlas, HalvesDiagonalsAndSolidTileHaveTheirListedColours)
{
    const Rgb diagonalDark{152, 152, 163};
    const Rgb diagonalLight{172, 172, 181};
    struct Case
    {
        int tile;
        std::function<Rgb(int row, int column)> expected;
    };
    const Case cases[] = {
        {8, [&](int, int c) { return c < 12 ? kLightest : kDarkest; }},
        {9, [&](int, int c) { return c < 12 ? kDarkest : kLightest; }},
        {10, [&](int r, int) { return r < 12 ? kLightest : kDarkest; }},
        {11, [&](int r, int) { return r < 12 ? kDarkest : kLightest; }},
        {12, [&](int r, int c) { return r + c < 23 ? kLightest : r + c == 23 ? diagonalDark : kDarkest; }},
        {13, [&](int r, int c) { return r + c < 23 ? kDarkest : r + c == 23 ? diagonalLight : kLightest; }},
        {14, [&](int r, int c) { return r > c ? kDarkest : r == c ? diagonalDark : kLightest; }},
        {15, [&](int r, int c) { return r > c ? kLightest : r == c ? diagonalLight : kDarkest; }},
        {32, [&](int, int) { return kDarkest; }},
    };
    const wxImage atlas = UnmaskedPixels(BuildAtlas());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tile " << c.tile);
        int wrong = 0;
        for (int row = 0; row < kCellSize; ++row)
            for (int column = 0; column < kCellSize; ++column)
                if (TilePixel(atlas, c.tile, row, column) != c.expected(row, column) && ++wrong <= 3)
                    ADD_FAILURE() << Where(c.tile, row, column);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(TileAtlas, RoundedCornerTilesHaveTheirListedCornerPixels)
{
    struct Case
    {
        int tile, row, column;
        Rgb expected;
    };
    const Case cases[] = {
        {0, 0, 0, kLightest},
        {0, 0, 23, {137, 137, 150}}, // 13 of its 16 subpixels lie within the disc
        {0, 23, 23, kDarkest},
        {1, 0, 0, kDarkest},
        {1, 0, 23, {187, 187, 195}}, // the 3 subpixels outside the disc
    };
    const wxImage atlas = UnmaskedPixels(BuildAtlas());
    for (const Case& c : cases)
        EXPECT_EQ(TilePixel(atlas, c.tile, c.row, c.column), c.expected) << Where(c.tile, c.row, c.column);
}

// Edge pixels of the wedges, with their subpixel counts worked out by hand
// from each wedge's own inequality (rows of the 4 x 4 block, top to bottom).
// The left and right wedges (22, 28) are not mirror images of each other.
TEST(TileAtlas, WedgeEdgePixelsTakeTheShadeOfTheirCoverage)
{
    struct Case
    {
        int tile, row, column;
        int covered;
        const char* counts;
    };
    const Case cases[] = {
        {16, 0, 23, 0, "x > 96 - y/2: the edge starts right of the tile"},
        {16, 1, 23, 6, "x > 96 - y/2: 1 + 1 + 2 + 2"},
        {18, 12, 0, 10, "y > 48 + x/2, by columns: 3 + 3 + 2 + 2"},
        {20, 0, 0, 4, "2y < x: 3 + 1 + 0 + 0"},
        {22, 0, 11, 14, "x < 48 - y/2: 4 + 4 + 3 + 3"},
        {28, 0, 12, 10, "x > 48 + y/2: 3 + 3 + 2 + 2"},
        {30, 11, 0, 14, "y < 48 - x/2, by columns: 4 + 4 + 3 + 3"},
    };
    const wxImage atlas = UnmaskedPixels(BuildAtlas());
    for (const Case& c : cases)
        EXPECT_EQ(TilePixel(atlas, c.tile, c.row, c.column), Shade(c.covered))
            << Where(c.tile, c.row, c.column) << ", " << c.counts;
}

TEST(TileAtlas, CornerTilesUseThirteenColoursAndWedgesFour)
{
    const wxImage atlas = UnmaskedPixels(BuildAtlas());
    for (int tile = 0; tile <= 7; ++tile)
        EXPECT_EQ(TileColours(atlas, tile).size(), 13u) << "tile " << tile;
    for (int tile = 16; tile <= 31; ++tile)
        EXPECT_EQ(TileColours(atlas, tile).size(), 4u) << "tile " << tile;
}

// Every pixel is a shade of the ramp, and each odd tile is the complement of
// the even tile before it: shade n there is shade 16 - n here.
TEST(TileAtlas, OddTilesComplementEvenTilesWithinTheShadeRamp)
{
    const wxImage atlas = UnmaskedPixels(BuildAtlas());
    for (int tile = 0; tile < 32; tile += 2)
    {
        SCOPED_TRACE(testing::Message() << "tiles " << tile << " and " << tile + 1);
        int wrong = 0;
        for (int row = 0; row < kCellSize; ++row)
        {
            for (int column = 0; column < kCellSize; ++column)
            {
                const int shade = ShadeIndex(TilePixel(atlas, tile, row, column));
                const int complement = ShadeIndex(TilePixel(atlas, tile + 1, row, column));
                if ((shade < 0 || complement != 16 - shade) && ++wrong <= 3)
                    ADD_FAILURE() << Where(tile, row, column) << ": shades " << shade << ", " << complement;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Drawn with its mask onto a colour that no shade has, the atlas leaves the
// target showing exactly where its pixel is the background colour; the
// lightest partial shade is already opaque.
TEST(TileAtlas, OnlyTheBackgroundColourIsTransparent)
{
    const wxBitmap atlas = BuildAtlas();
    const wxImage own = UnmaskedPixels(atlas);
    const Rgb contrast{255, 0, 255};

    wxBitmap target(atlas.GetWidth(), atlas.GetHeight(), 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        wxMemoryDC source;
        source.SelectObjectAsSource(atlas);
        ASSERT_TRUE(dc.Blit(0, 0, atlas.GetWidth(), atlas.GetHeight(), &source, 0, 0, wxCOPY, true));
    }
    const wxImage drawn = target.ConvertToImage();

    int lightestPartial = 0;
    int wrong = 0;
    for (int y = 0; y < own.GetHeight(); ++y)
    {
        for (int x = 0; x < own.GetWidth(); ++x)
        {
            const Rgb colour{own.GetRed(x, y), own.GetGreen(x, y), own.GetBlue(x, y)};
            const Rgb shown{drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y)};
            lightestPartial += colour == Shade(1);
            if (shown != (colour == kLightest ? contrast : colour) && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(lightestPartial, 0) << "the atlas should hold the shade (197, 197, 204)";
}

TEST(TileAtlas, SquaredDistance)
{
    struct Case
    {
        int x, y, cx, cy, expected;
    };
    const Case cases[] = {
        {3, 4, 0, 0, 25},
        {0, 0, 3, 4, 25},         // the centre may lie on either side
        {95, 0, 0, 0, 9025},      // the edge of the corner discs, still covered
        {0, 0, 95, 95, 18050},    // the far corner
        {-2, 5, 1, 1, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SquaredDistance(c.x, c.y, c.cx, c.cy), c.expected)
            << c.x << "," << c.y << " from " << c.cx << "," << c.cy;
}

// A hand-made mask whose 4 x 4 blocks hold every coverage count, reduced
// with a ramp whose entries name their own index, into a buffer that marks
// what was not written.
TEST(TileAtlas, DownsampleCountsEachBlockIntoItsPixel)
{
    constexpr int kTileBytes = kCellSize * kCellSize * 3;
    constexpr unsigned char kUntouched = 0xAB;
    const auto blockCount = [](int i, int j) { return (7 * i + j) % 17; };

    // Within a block, the first count subpixels (row by row) are covered.
    std::vector<unsigned char> mask(kMaskSize * kMaskSize, 0);
    for (int i = 0; i < kCellSize; ++i)
        for (int j = 0; j < kCellSize; ++j)
            for (int s = 0; s < blockCount(i, j); ++s)
                mask[kMaskSize * (4 * i + s / 4) + 4 * j + s % 4] = 1;

    std::array<unsigned char, 3 * kShadeCount> ramp{};
    for (int n = 0; n < kShadeCount; ++n)
    {
        ramp[3 * n] = static_cast<unsigned char>(n);
        ramp[3 * n + 1] = static_cast<unsigned char>(100 + n);
        ramp[3 * n + 2] = static_cast<unsigned char>(200 + n);
    }
    const auto pixel = [](const std::vector<unsigned char>& buffer, int tile, int i, int j) {
        const unsigned char* p = &buffer[kTileBytes * tile + 72 * i + 3 * j];
        return Rgb{p[0], p[1], p[2]};
    };

    for (const bool complement : {true, false})
    {
        SCOPED_TRACE(complement ? "with complement" : "without complement");
        std::vector<unsigned char> pixels(4 * kTileBytes, kUntouched);
        DownsampleMaskToTile(mask.data(), 1, complement, pixels.data(), ramp.data());

        const Rgb untouched{kUntouched, kUntouched, kUntouched};
        int wrong = 0;
        for (int i = 0; i < kCellSize; ++i)
        {
            for (int j = 0; j < kCellSize; ++j)
            {
                const int n = blockCount(i, j);
                const Rgb direct{n, 100 + n, 200 + n};
                const Rgb inverse{16 - n, 116 - n, 216 - n};
                const bool right = pixel(pixels, 0, i, j) == untouched
                                   && pixel(pixels, 1, i, j) == direct
                                   && pixel(pixels, 2, i, j) == (complement ? inverse : untouched)
                                   && pixel(pixels, 3, i, j) == untouched;
                if (!right && ++wrong <= 3)
                    ADD_FAILURE() << "pixel row " << i << " column " << j << " (count " << n << ")";
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}
