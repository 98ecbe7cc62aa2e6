#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "level/LevelGeometry.h"
#include "tests/ScriptTestSupport.h"
#include "tests/TestSupport.h"

namespace
{
const wxColour kSolidTile(122, 122, 136);
} // namespace

TEST(ApplyLevelData, ShowsTheStringInModelPreviewAndDataField)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    DataField(frame)->ChangeValue("the user's edit");
    const std::string level = LevelWithSolidCells(23); // all of column 1
    EXPECT_TRUE(frame->ApplyLevelData(level.c_str()));
    const wxBitmap first = ShownPreview(frame);

    EXPECT_EQ(DataField(frame)->GetValue(), level);
    EXPECT_EQ(frame->GetLevelMap()->GetTile(1, 23), kBorderCell);
    EXPECT_EQ(frame->GetLevelMap()->GetTile(2, 1), kEmptyCell);
    EXPECT_EQ(PixelAt(first, 36, 300), kSolidTile);
    EXPECT_FALSE(CellHasInk(first, 2, 1));

    // The same string again leaves the same display.
    EXPECT_TRUE(frame->ApplyLevelData(level.c_str()));
    const wxBitmap second = ShownPreview(frame);
    EXPECT_EQ(DataField(frame)->GetValue(), level);
    const wxImage before = first.ConvertToImage();
    const wxImage after = second.ConvertToImage();
    EXPECT_EQ(0, memcmp(before.GetData(), after.GetData(), kMapWidth * kMapHeight * 3));
}

TEST(ApplyLevelData, InvalidUtf8IsDrawnButEmptiesTheDataField)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    // Bytes that are not tile characters are skipped by the parser, but make
    // the text invalid UTF-8.
    const std::string level = "\xFF" + std::string(kInteriorCellCount, '1') + "|";
    EXPECT_TRUE(frame->ApplyLevelData(level.c_str()));

    EXPECT_EQ(DataField(frame)->GetValue(), "");
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row)
            ASSERT_EQ(frame->GetLevelMap()->GetTile(column, row), kBorderCell) << column << "," << row;
    const wxBitmap preview = ShownPreview(frame);
    EXPECT_EQ(PixelAt(preview, 400, 300), kSolidTile);
}

TEST(ApplyLevelData, EmptyStringKeepsTheGridButRedrawsAndEmptiesTheDataField)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    const std::string level = LevelWithSolidCells(5);
    frame->ApplyLevelData(level.c_str());
    // An overlay text set since the last render: the redraw shows it.
    frame->GetLevelMap()->SetOverlayText((std::string(23, ' ') + "#").c_str());
    EXPECT_FALSE(CellHasInk(ShownPreview(frame), 2, 1));

    EXPECT_TRUE(frame->ApplyLevelData(""));
    EXPECT_EQ(DataField(frame)->GetValue(), "");
    EXPECT_EQ(frame->GetLevelMap()->GetTile(1, 5), kBorderCell);
    EXPECT_EQ(frame->GetLevelMap()->GetTile(1, 6), kEmptyCell);
    EXPECT_TRUE(frame->GetLevelMap()->GetObjects().empty());
    EXPECT_TRUE(CellHasInk(ShownPreview(frame), 2, 1));
}

// A level's yield runs events with every window disabled. Outside a live
// view the window is enabled again when the level has been shown; during
// one it stays disabled until the live view ends.
TEST(ApplyLevelData, WindowStaysDisabledBetweenLevelsOnlyDuringALiveView)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    bool enabledWhileEventsRan = true;
    frame->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
        enabledWhileEventsRan = frame->IsEnabled();
        event.Skip();
    });
    const struct Case
    {
        const char* name;
        bool liveView;
    } cases[] = {{"alone", false}, {"in a live view", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.liveView)
            frame->BeginLiveView();
        for (int solidCells : {2, 3})
        {
            enabledWhileEventsRan = true;
            const std::string level = LevelWithSolidCells(solidCells);
            EXPECT_TRUE(frame->ApplyLevelData(level.c_str()));
            EXPECT_FALSE(enabledWhileEventsRan);
            EXPECT_EQ(frame->IsEnabled(), !c.liveView);
            EXPECT_EQ(DataField(frame)->GetValue(), level);
        }
        frame->EndLiveView();
        EXPECT_TRUE(frame->IsEnabled());
    }
}
