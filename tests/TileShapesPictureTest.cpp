#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "render/MapRenderer.h"
#include "render/TileAtlas.h"
#include "tests/TestSupport.h"
#include "tools/tiles/TileShapesPicture.h"

namespace
{
constexpr char kPicturePath[] = "docs/tile-shapes.png";

wxImage LoadPicture(const std::string& path)
{
    wxImage image;
    EXPECT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_PNG)) << path;
    return image;
}

// The colour that atlas pixel (x, y) shows on the map: its own, or the map
// background where the atlas is transparent.
wxColour ShownColour(const wxImage& atlas, int x, int y)
{
    const bool transparent = atlas.HasMask() && atlas.GetRed(x, y) == atlas.GetMaskRed()
        && atlas.GetGreen(x, y) == atlas.GetMaskGreen() && atlas.GetBlue(x, y) == atlas.GetMaskBlue();
    if (transparent)
        return wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    return wxColour(atlas.GetRed(x, y), atlas.GetGreen(x, y), atlas.GetBlue(x, y));
}

wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// How many pixels of the enlarged cell for value differ from what the atlas
// shows for that value; the open cell (33) has no tile and shows background.
int DifferingPixels(const wxImage& picture, const wxImage& atlas, int value)
{
    const wxPoint origin = TileShapeOrigin(value);
    int differing = 0;
    for (int y = 0; y < kCellSize * kTileShapesScale; ++y)
        for (int x = 0; x < kCellSize * kTileShapesScale; ++x)
        {
            const wxColour expected = value < kAtlasTileCount
                ? ShownColour(atlas, x / kTileShapesScale, kCellSize * value + y / kTileShapesScale)
                : wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
            differing += PixelOf(picture, origin.x + x, origin.y + y) == expected ? 0 : 1;
        }
    return differing;
}
} // namespace

TEST(TileShapesPicture, CommittedPictureIsTheToolsOutput)
{
    const TempDir out;
    const std::string command = std::string("'") + VELLMORA_DRAW_TILE_SHAPES + "' '" + out.Path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const wxImage committed = LoadPicture(kPicturePath);
    const wxImage drawn = LoadPicture(out.File(kPicturePath));
    ASSERT_TRUE(committed.IsOk() && drawn.IsOk());
    ASSERT_EQ(committed.GetSize(), drawn.GetSize());
    const size_t bytes = 3u * committed.GetWidth() * committed.GetHeight();
    EXPECT_EQ(std::memcmp(committed.GetData(), drawn.GetData(), bytes), 0)
        << kPicturePath << " differs from what the tile atlas draws now: run "
        << "xvfb-run -a build/tools/vellmora_draw_tile_shapes from the repository root and commit its output";
}

// The guide tells script authors which character gives which shape: each
// character's cell in the picture must hold exactly the tile that the
// program draws for it.
TEST(TileShapesPicture, EveryValueShowsItsOwnAtlasTile)
{
    MapRenderer renderer;
    ASSERT_TRUE(renderer.BuildTileAtlas());
    const wxImage atlas = renderer.GetTileAtlas().ConvertToImage();
    const wxImage picture = LoadPicture(kPicturePath);
    ASSERT_TRUE(picture.IsOk());
    for (int value = 0; value < kTileShapeValues; ++value)
    {
        SCOPED_TRACE(testing::Message() << "value " << value << ", character " << kTileAlphabet[value]);
        EXPECT_EQ(DifferingPixels(picture, atlas, value), 0);
    }
}
