/*
 * Builds the tile atlas pixel by pixel. Each of the 17 masks is drawn as a 96 x 96 coverage grid,
 * and each 4 x 4 block of that grid becomes one pixel. The pixel's colour is the ramp shade of how
 * many subpixels in the block are covered, and the next tile holds the inverse shade. The tiles
 * lie one under another in a malloc'd RGB buffer that wxImage adopts, and the background colour
 * becomes the image's transparent colour.
 */
#include "render/TileAtlas.h"

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "level/LevelGeometry.h"

namespace
{
constexpr int kMaskBytes = kMaskSize * kMaskSize;
constexpr int kSubpixels = kMaskSize / kCellSize; // 4 x 4 subpixels per pixel
constexpr int kRowBytes = kCellSize * 3;
constexpr int kTileBytes = kCellSize * kRowBytes;
constexpr int kAtlasBytes = kAtlasTileCount * kTileBytes;
// Each of masks 0 to 3 is a disc of radius 95 centred on one corner of the mask, so only a quarter
// of it falls inside.
constexpr int kFullCircle = 95 * 95;
// The index of the all-covered mask and of the darkest shade; the complement of a count c is 16 -
// c.
constexpr int kSolidMask = kShadeCount - 1;

using Ramp = std::array<unsigned char, kShadeCount * 3>;

// The covered region of each mask, in 96 x 96 subpixel coordinates. The
// wedges are not exact mirror images of one another; each is kept exactly
// as the tiles were first drawn.
bool IsCovered(int mask, int x, int y)
{
    switch (mask)
    {
    case 0: return SquaredDistance(x, y, 95, 95) <= kFullCircle;
    case 1: return SquaredDistance(x, y, 0, 95) <= kFullCircle;
    case 2: return SquaredDistance(x, y, 95, 0) <= kFullCircle;
    case 3: return SquaredDistance(x, y, 0, 0) <= kFullCircle;
    case 4: return x >= 48;
    case 5: return y >= 48;
    case 6: return x + y >= 95;
    case 7: return x <= y;
    case 8: return x > 96 - y / 2;
    case 9: return y > 48 + x / 2;
    case 10: return 2 * y < x;
    case 11: return x < 48 - y / 2;
    case 12: return y > 96 - x / 2;
    case 13: return 2 * x < y;
    case 14: return x > 48 + y / 2;
    case 15: return y < 48 - x / 2;
    // Mask 16 covers every subpixel, which gives the solid tile.
    default: return true;
    }
}

void FillMask(int mask, unsigned char* bytes)
{
    for (int y = 0; y < kMaskSize; ++y)
        for (int x = 0; x < kMaskSize; ++x)
            bytes[kMaskSize * y + x] = IsCovered(mask, x, y) ? 1 : 0;
}

// From the background colour down to the darkest shade: red and green fall
// by 5 at every step, blue by 4 and 5 in turn.
Ramp MakeShadeRamp()
{
    Ramp ramp{};
    int red = kBackgroundRed, green = kBackgroundGreen, blue = kBackgroundBlue;
    for (int n = 0; n < kShadeCount; ++n)
    {
        ramp[3 * n] = static_cast<unsigned char>(red);
        ramp[3 * n + 1] = static_cast<unsigned char>(green);
        ramp[3 * n + 2] = static_cast<unsigned char>(blue);
        red -= 5;
        green -= 5;
        // For example, shade 2 is red and green less 10, and blue less 9.
        blue -= (n % 2 == 0) ? 4 : 5;
    }
    return ramp;
}

void WriteShade(unsigned char* pixel, const unsigned char* ramp, int shade)
{
    pixel[0] = ramp[3 * shade];
    pixel[1] = ramp[3 * shade + 1];
    pixel[2] = ramp[3 * shade + 2];
}
} // namespace

int SquaredDistance(int x, int y, int cx, int cy)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy);
}

void DownsampleMaskToTile(const unsigned char* mask, int t, bool complement,
                          unsigned char* pixels, const unsigned char* ramp)
{
    for (int i = 0; i < kCellSize; ++i)
    {
        for (int j = 0; j < kCellSize; ++j)
        {
            // Ranges from 0 (the background shade, later transparent) to 16; pixel (i=1, j=2) sums
            // mask rows 4 to 7 and columns 8 to 11.
            int covered = 0;
            for (int r = 0; r < kSubpixels; ++r)
                for (int k = 0; k < kSubpixels; ++k)
                    covered += mask[kMaskSize * (kSubpixels * i + r) + kSubpixels * j + k];
            const int offset = kRowBytes * i + 3 * j;
            WriteShade(pixels + kTileBytes * t + offset, ramp, covered);
            if (complement)
                WriteShade(pixels + kTileBytes * (t + 1) + offset, ramp, kSolidMask - covered);
        }
    }
}

bool SynthesiseTileAtlas(wxBitmap& atlas)
{
    // wxImage takes the buffer over and releases it with free().
    unsigned char* pixels = static_cast<unsigned char*>(std::malloc(kAtlasBytes));
    if (pixels == nullptr)
        return false;
    try
    {
        const Ramp ramp = MakeShadeRamp();
        std::vector<unsigned char> mask(kMaskBytes);
        for (int m = 0; m < kShadeCount; ++m)
        {
            FillMask(m, mask.data());
            // Mask m fills tile 2m and its complement tile 2m + 1; mask 16 has no complement and
            // ends in tile 32, the last of 33.
            DownsampleMaskToTile(mask.data(), 2 * m, m < kSolidMask, pixels, ramp.data());
        }
        wxImage image(kCellSize, kAtlasTileCount * kCellSize, pixels);
        // The image now owns the buffer, so the handler below must not free it again.
        pixels = nullptr;
        if (!image.IsOk())
            return false;
        image.SetMaskColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
        wxBitmap bitmap(image, -1);
        if (!bitmap.IsOk())
            return false;
        // Assigned only on full success, so every failure leaves atlas as it was.
        atlas = bitmap;
        return true;
    }
    catch (const std::bad_alloc&)
    {
        // Frees the buffer only while it is still ours; after the hand-over pixels is null and
        // free does nothing.
        std::free(pixels);
        return false;
    }
}
