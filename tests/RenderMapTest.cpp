/*
 * Shows a level of solid tiles and then an empty level in the shown main window's map preview.
 * Each time, it counts the map pixels of the expected colour inside a one-cell border.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "app/MainFrame.h"
#include "app/MapPreviewPanel.h"
#include "level/LevelGeometry.h"
#include "tests/FrameTestSupport.h"
#include "tests/TestSupport.h"

// Every redraw of the window's map starts from a cleared bitmap: after a
// level of solid tiles, an empty level leaves nothing of it on screen.
TEST(RenderMap, EachRenderStartsFromTheBackground)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    MapPreviewPanel* preview = PreviewOf(frame);
    ASSERT_NE(preview, nullptr);

    const auto showLevel = [&](char tile) {
        // Every interior cell gets the same tile character, followed by the "|" that comes after
        // the tiles in level data.
        frame->ApplyLevelData((std::string(kInteriorCellCount, tile) + "|").c_str());
        // Updating and draining events make the panel paint before its client area is captured.
        preview->Update();
        DrainEvents();
        return CaptureClientArea(preview).ConvertToImage();
    };
    const auto interiorPixels = [](const wxImage& shown, const wxColour& colour) {
        int count = 0;
        for (int y = kCellSize; y < kMapHeight - kCellSize; ++y)
            for (int x = kCellSize; x < kMapWidth - kCellSize; ++x)
                count += wxColour(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)) == colour;
        return count;
    };
    const int interior = (kMapWidth - 2 * kCellSize) * (kMapHeight - 2 * kCellSize);

    EXPECT_EQ(interiorPixels(showLevel('1'), wxColour(122, 122, 136)), interior) << "solid tiles everywhere";
    EXPECT_EQ(interiorPixels(showLevel('0'), wxColour(202, 202, 208)), interior) << "nothing left of them";
}
