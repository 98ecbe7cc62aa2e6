/*
 * Checks MapRenderer::LoadSpriteSheets against directories that hold some or none of objects1.png
 * and objects2.png. Each file is a three-colour sheet in its own colours, so a colour check tells
 * which file ended up at which sheet index. One test walks a table of cases through the return
 * value, validity and masks. The other blits each masked sheet onto black and compares every pixel
 * with the generated original.
 */
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>

#include "render/MapRenderer.h"
#include "tests/SheetDirectory.h"
#include "tests/TestSupport.h"

namespace
{
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 160, 0);
const wxColour kYellow(255, 255, 0);
// Pixels of the original in this colour are expected to come out black after the masked blit.
const wxColour kKey(202, 202, 208);
} // namespace

// Which sheets are loaded and masked after a load from a directory that
// holds some of the two files. The second file is read only after the first
// loaded, and masks come only when both did.
TEST(SpriteSheetLoader, LoadsBothOrReportsFailure)
{
    struct Case
    {
        const char* name;
        bool hasFirst, hasSecond;
        bool result;
        // Expected outcomes: the return value of LoadSpriteSheets, then validity and mask for
        // sheet 0 and for sheet 1.
        bool firstLoaded, firstMasked, secondLoaded, secondMasked;
    };
    const Case cases[] = {
        {"objects1.png missing", false, true, false, false, false, false, false},
        {"objects2.png missing", true, false, false, true, false, false, false},
        {"both missing", false, false, false, false, false, false, false},
        {"both present", true, true, true, true, true, true, true},
    };
    // Kept so the end can check that every SheetDirectory gave back the starting working
    // directory.
    const wxString start = wxGetCwd();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh renderer for each case, so no sheet carries over from an earlier case.
        MapRenderer renderer;
        {
            // The inner scope removes the directory and its files before the checks, so the checks
            // see only what the renderer kept in memory.
            SheetDirectory directory;
            if (c.hasFirst)
                directory.WriteSheet("objects1.png", MakeThreeColourSheet(kRed, kBlue));
            if (c.hasSecond)
                directory.WriteSheet("objects2.png", MakeThreeColourSheet(kGreen, kYellow));
            EXPECT_EQ(renderer.LoadSpriteSheets(), c.result);
        }
        const wxBitmap& first = renderer.GetSpriteSheet(0);
        const wxBitmap& second = renderer.GetSpriteSheet(1);
        EXPECT_EQ(first.IsOk(), c.firstLoaded);
        EXPECT_EQ(first.IsOk() && first.GetMask() != nullptr, c.firstMasked);
        EXPECT_EQ(second.IsOk(), c.secondLoaded);
        EXPECT_EQ(second.IsOk() && second.GetMask() != nullptr, c.secondMasked);
        if (c.firstLoaded)
        {
            // Pixel (0, 0) lies in the solid block, which is red only in the sheet written as
            // objects1.png.
            EXPECT_EQ(PixelAt(first, kSheetSolidX, 0), kRed) << "sheet 0 is objects1.png";
        }
        if (c.secondLoaded)
        {
            EXPECT_EQ(PixelAt(second, kSheetSolidX, 0), kGreen) << "sheet 1 is objects2.png";
        }
    }
    EXPECT_EQ(wxGetCwd(), start);
}

// Blitted with its mask onto black, each sheet leaves black exactly where
// it holds the background colour and shows its other colours as they are.
TEST(SpriteSheetLoader, BackgroundColourIsTransparent)
{
    MapRenderer renderer;
    {
        SheetDirectory directory;
        directory.WriteSheet("objects1.png", MakeThreeColourSheet(kRed, kBlue));
        directory.WriteSheet("objects2.png", MakeThreeColourSheet(kGreen, kYellow));
        ASSERT_TRUE(renderer.LoadSpriteSheets());
    }
    for (int index = 0; index < 2; ++index)
    {
        SCOPED_TRACE(testing::Message() << "sheet " << index);
        const wxBitmap& sheet = renderer.GetSpriteSheet(index);
        // A 24-bit target cleared to black, so wherever the mask leaves a pixel out, black
        // remains.
        wxBitmap target(sheet.GetWidth(), sheet.GetHeight(), 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            wxMemoryDC source;
            // SelectObjectAsSource accepts the const bitmap that GetSpriteSheet returns.
            source.SelectObjectAsSource(sheet);
            // The final true makes Blit use the source bitmap's mask.
            ASSERT_TRUE(dc.Blit(0, 0, sheet.GetWidth(), sheet.GetHeight(), &source, 0, 0, wxCOPY, true));
        }
        const wxImage drawn = target.ConvertToImage();
        const wxImage original = index == 0 ? MakeThreeColourSheet(kRed, kBlue) : MakeThreeColourSheet(kGreen, kYellow);
        int transparent = 0;
        int wrong = 0;
        for (int y = 0; y < original.GetHeight(); ++y)
        {
            for (int x = 0; x < original.GetWidth(); ++x)
            {
                const wxColour colour(original.GetRed(x, y), original.GetGreen(x, y), original.GetBlue(x, y));
                const wxColour shown(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y));
                transparent += colour == kKey;
                // Only the first three wrong pixels are reported one by one; the rest only raise
                // the count.
                if (shown != (colour == kKey ? *wxBLACK : colour) && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(wrong, 0);
        // A sheet without key pixels would pass the comparison without the mask ever being tested.
        EXPECT_GT(transparent, 0);
    }
}
