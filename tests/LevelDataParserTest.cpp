#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "tests/ObjectDescription.h"

namespace
{
constexpr int kAlphabetSize = sizeof kTileAlphabet - 1;

// Tile characters that walk through the whole alphabet, so that every
// character is read and every cell's value tells where it came from.
std::string PatternTiles(int count)
{
    std::string tiles;
    for (int i = 0; i < count; ++i)
        tiles += kTileAlphabet[i % kAlphabetSize];
    return tiles;
}

// The interior, column by column, after reading count pattern tiles when
// every other cell kept the value rest.
std::vector<int32_t> PatternInterior(int count, int32_t rest)
{
    std::vector<int32_t> values(kInteriorCellCount, rest);
    for (int i = 0; i < count; ++i)
        values[i] = i % kAlphabetSize;
    return values;
}

std::vector<int32_t> InteriorValues(const LevelMap& map)
{
    std::vector<int32_t> values;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row)
            values.push_back(map.GetTile(column, row));
    return values;
}

std::vector<wxString> OverlayTexts(const LevelMap& map)
{
    std::vector<wxString> texts;
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            texts.push_back(map.GetOverlayText(column, row));
    return texts;
}

std::vector<std::string> ObjectDescriptions(const LevelMap& map)
{
    std::vector<std::string> descriptions;
    for (const auto& object : map.GetObjects())
        descriptions.push_back(DescribeObject(*object));
    return descriptions;
}

// The level every case is parsed over: all interior cells 7 ("7"), one
// object and overlay texts, so that what a parse leaves alone shows.
constexpr int32_t kPreviousTile = 7;
void LoadPreviousLevel(LevelMap& map)
{
    map.ParseLevelData((std::string(kInteriorCellCount, '7') + "|0,1,2").c_str());
    map.SetOverlayText("overlay texts survive a parse");
}

void ExpectBorderIntact(const LevelMap& map)
{
    for (int row = 0; row < kGridRows; ++row)
    {
        for (int column = 0; column < kGridColumns; ++column)
        {
            const bool border = IsBorderCell(column, row);
            if (border)
            {
                EXPECT_EQ(map.GetTile(column, row), kBorderCell) << "cell " << column << "," << row;
            }
        }
    }
}
} // namespace

TEST(LevelDataParser, ReadsTilesAndObjects)
{
    struct Case
    {
        const char* name;
        std::string data;
        std::vector<int32_t> interior;
        std::vector<std::string> objects;
    };
    const std::string full = PatternTiles(kInteriorCellCount);
    const std::vector<int32_t> fullInterior = PatternInterior(kInteriorCellCount, kPreviousTile);

    // Bytes outside the alphabet between tile characters: line breaks,
    // blanks, the neighbours of "0" and "Q", and bytes from 0x80 up.
    std::string withSkippedBytes;
    const char* const fillers[] = {"\r\n", " ", "\t", "/", "R", "a", "\x80", "\xff", "~"};
    for (int i = 0; i < kInteriorCellCount; ++i)
        withSkippedBytes += std::string(fillers[i % 9]) + full[i];

    // A tile section eight characters short: its "|" and "!" are skipped
    // and the digits of its records are taken as the missing tiles (the
    // commas are not in the alphabet). After those eight a "|" follows, so
    // the record behind it is read.
    const int shortCount = kInteriorCellCount - 8;
    std::vector<int32_t> shortInterior = PatternInterior(shortCount, kPreviousTile);
    const int32_t recordDigits[] = {13, 32, 33, 14, 33, 33, 32, 13}; // "5", "1", "0", "2", "0", "0", "1", "5"
    for (int i = 0; i < 8; ++i)
        shortInterior[shortCount + i] = recordDigits[i];

    const Case cases[] = {
        {"well-formed", full + "|5,100,200!0,1,2!11,10,20,30,40", fullInterior,
         {"5: m_x=100 m_y=200", "0: m_x=1 m_y=2", "11: m_x=10 m_y=20 m_x2=30 m_y2=40"}},
        {"ends after 100 tiles: the rest keeps the previous level", PatternTiles(100),
         PatternInterior(100, kPreviousTile), {}},
        {"skipped bytes between tiles", withSkippedBytes + "|5,1,2", fullInterior, {"5: m_x=1 m_y=2"}},
        {"a blank before the '|' drops the objects", full + " |5,1,2", fullInterior, {}},
        {"a 714th tile drops the objects", full + "0|5,1,2", fullInterior, {}},
        {"'|' at the very end", full + "|", fullInterior, {}},
        {"empty records are ignored", full + "|!!5,10,20", fullInterior, {"5: m_x=10 m_y=20"}},
        {"records that select no kind", full + "|4,1,2!7,1,2!x,1,2!1x,1,2!1", fullInterior, {}},
        {"only the code's first byte decides", full + "|5abc", fullInterior, {"5: m_x=0 m_y=0"}},
        {"unknown codes among good ones, objects in record order",
         full + "|9,5,6,1,0,2,3,0,0,0!4,3,4!3,7,8!13,1,1!1^20,30!!6,1,2,3,0,1,2!1", fullInterior,
         {"9: m_x=5 m_y=6 m_horizontal=1 m_value4=0"
         " m_cellColumn=2 m_cellRow=3 m_value7=0 m_columnOffset=0 m_rowOffset=0",
          "3: m_x=7 m_y=8", "1^: m_x=20 m_y=30",
          "6: m_x=1 m_y=2 m_value3=3 m_sheetBand=0 m_sheetRow=1 m_sheetColumn=2"}},
        {"a short record does not read on into the next", full + "|11,10,20!5,1,2!2,3", fullInterior,
         {"11: m_x=10 m_y=20 m_x2=0 m_y2=0", "5: m_x=1 m_y=2", "2: m_x=3 m_y=0 m_decimal1=0 m_decimal2=0"}},
        {"empty string", "", std::vector<int32_t>(kInteriorCellCount, kPreviousTile), {}},
        {"713 '0': an empty interior", std::string(kInteriorCellCount, '0') + "|",
         std::vector<int32_t>(kInteriorCellCount, kEmptyCell), {}},
        {"713 '1': all border tiles", std::string(kInteriorCellCount, '1') + "|",
         std::vector<int32_t>(kInteriorCellCount, kBorderCell), {}},
        {"short tile section reads record digits as tiles", PatternTiles(shortCount) + "|5,10,20!0,15|5,3,4",
         shortInterior, {"5: m_x=3 m_y=4"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LevelMap map;
        LoadPreviousLevel(map);
        ASSERT_EQ(map.GetObjects().size(), 1u);
        const std::vector<wxString> overlayBefore = OverlayTexts(map);

        map.ParseLevelData(c.data.c_str());
        EXPECT_EQ(InteriorValues(map), c.interior);
        EXPECT_EQ(ObjectDescriptions(map), c.objects);
        ExpectBorderIntact(map);
        EXPECT_TRUE(OverlayTexts(map) == overlayBefore) << "parsing never touches the overlay texts";
    }
}

TEST(LevelDataParser, ShortStringWritesColumnsInOrder)
{
    LevelMap map;
    LoadPreviousLevel(map);
    map.ParseLevelData(std::string(100, '0').c_str());
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 23; ++row)
            EXPECT_EQ(map.GetTile(column, row), kEmptyCell) << "cell " << column << "," << row;
    EXPECT_EQ(map.GetTile(5, 8), kEmptyCell);
    EXPECT_EQ(map.GetTile(5, 9), kPreviousTile);
    EXPECT_EQ(map.GetTile(31, 23), kPreviousTile);
}
