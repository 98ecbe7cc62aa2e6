/*
 * Writes PNG sprite sheets into a temporary working directory and builds a three-block test sheet
 * whose block positions the loader tests read back.
 */
#include "tests/SheetDirectory.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "level/LevelGeometry.h"

void SheetDirectory::WriteSheet(const std::string& name, const wxImage& image)
{
    EXPECT_TRUE(image.SaveFile(m_dir.File(name), wxBITMAP_TYPE_PNG)) << name;
}

wxImage MakeThreeColourSheet(const wxColour& first, const wxColour& second)
{
    constexpr int kBlock = kCellSize;
    wxImage sheet(3 * kBlock, kBlock);
    // The whole sheet is filled with the background first, which leaves the middle block and the
    // lower half of the third in the key colour.
    sheet.SetRGB(wxRect(0, 0, 3 * kBlock, kBlock), kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    sheet.SetRGB(wxRect(kSheetSolidX, 0, kBlock, kBlock), first.Red(), first.Green(), first.Blue());
    sheet.SetRGB(wxRect(kSheetHalfX, 0, kBlock, kBlock / 2), second.Red(), second.Green(), second.Blue());
    return sheet;
}
