/*
 * Checks the LevelMap model as it is when freshly built and what SetOverlayText writes into the
 * overlay texts. InteriorTexts flattens the 31 by 23 interior, column by column, into one string,
 * so that each case can state a whole expected fill as one literal, padded with blanks to 713
 * cells.
 */
#include <string>

#include <gtest/gtest.h>

#include "level/LevelGeometry.h"
#include "level/LevelMap.h"

namespace
{
} // namespace

TEST(LevelMapModel, FreshMapIsBorderRingAroundEmptyField)
{
    const LevelMap map;
    for (int row = 0; row < kGridRows; ++row)
    {
        for (int column = 0; column < kGridColumns; ++column)
        {
            SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
            // A fresh map holds 32 in every border cell and 33 in every interior cell, and no cell
            // has overlay text.
            EXPECT_EQ(map.GetTile(column, row), IsBorderCell(column, row) ? 32 : 33);
            EXPECT_TRUE(map.GetOverlayText(column, row).empty());
        }
    }
    // 790 equals 23 * 33 + 31, so the index runs row by row across 33 columns.
    EXPECT_EQ(CellIndex(31, 23), 790);
    EXPECT_TRUE(map.GetObjects().empty());
}

// The text of each interior cell, column by column, as one string, so that
// a case can state what SetOverlayText should have written.
std::u32string InteriorTexts(const LevelMap& map)
{
    std::u32string texts;
    for (int column = 1; column <= 31; ++column)
    {
        for (int row = 1; row <= 23; ++row)
        {
            const wxString& text = map.GetOverlayText(column, row);
            // Every interior cell must hold exactly one character; an empty text shows up as '?'
            // in the joined string, so the comparison still fails at the right place.
            EXPECT_EQ(text.length(), 1u) << "cell " << column << "," << row;
            texts += text.empty() ? U'?' : static_cast<char32_t>(text[0].GetValue());
        }
    }
    return texts;
}

TEST(LevelMapModel, SetOverlayTextFillsColumnByColumn)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::u32string expected; // interior texts in column order, before padding
    };
    const std::string exact(kInteriorCellCount, 'x');
    // 713 'a' with a 'z' as the last cell's byte, then 87 more bytes, 800 in all; only the first
    // 713 may land on the map.
    std::string longText(kInteriorCellCount, 'a');
    longText[712] = 'z';
    longText += std::string(87, 'q');
    const Case cases[] = {
        {"empty", "", U""},
        {"short", "ab", U"ab"},
        {"24 bytes wrap into column 2", "ABCDEFGHIJKLMNOPQRSTUVWX", U"ABCDEFGHIJKLMNOPQRSTUVWX"},
        {"exactly 713 bytes", exact, std::u32string(kInteriorCellCount, U'x')},
        {"800 bytes: the rest is ignored", longText, std::u32string(712, U'a') + U"z"},
        {"bytes from 0x80 are Latin-1", "\xE9\xFF\x80", U"\u00E9\u00FF\u0080"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LevelMap map;
        map.SetOverlayText(c.text.c_str());
        std::u32string expected = c.expected;
        // Cells past the end of the text are filled with a blank, not left empty.
        expected.resize(kInteriorCellCount, U' ');
        EXPECT_EQ(InteriorTexts(map), expected);
        // Column 1 holds rows 1 to 23, so the 24th byte starts column 2 at row 1.
        EXPECT_EQ(map.GetOverlayText(2, 1), wxString(c.text.size() >= 24 ? wxString(c.text[23]) : " "))
            << "cell (2, 1) takes the 24th byte";
    }
}

TEST(LevelMapModel, SetOverlayTextStopsAtNulAndNeverWritesBorder)
{
    LevelMap map;
    // The array holds bytes after the NUL, but SetOverlayText receives only a pointer and must
    // stop at the first NUL.
    const char text[] = "0123456789\0ABCDEFG";
    map.SetOverlayText(text);
    const std::u32string texts = InteriorTexts(map);
    EXPECT_EQ(texts, U"0123456789" + std::u32string(703, U' '));
    for (int column = 0; column < kGridColumns; ++column)
    {
        EXPECT_TRUE(map.GetOverlayText(column, 0).empty());
        EXPECT_TRUE(map.GetOverlayText(column, kGridRows - 1).empty());
    }
    for (int row = 0; row < kGridRows; ++row)
    {
        EXPECT_TRUE(map.GetOverlayText(0, row).empty());
        EXPECT_TRUE(map.GetOverlayText(kGridColumns - 1, row).empty());
    }

    // A second call rewrites every interior text.
    map.SetOverlayText("Z");
    // "Z" plus 712 blanks: nothing of the ten digits from the first call survives.
    EXPECT_EQ(InteriorTexts(map), U"Z" + std::u32string(712, U' '));
}
