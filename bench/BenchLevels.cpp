/*
 * Builds fixed inputs for the benchmarks: two level strings whose tile sections are built with
 * shifts 0 and 1 and that share the same object records, an overlay text of one label per interior
 * cell, and comma-terminated lists of integer and decimal fields. Nothing here draws random
 * numbers, so every benchmark run sees the same bytes.
 */
#include "bench/BenchLevels.h"

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"

namespace
{
constexpr int kTileValues = sizeof(kTileAlphabet) - 2; // every tile but the empty cell

std::string TileSection(int shift)
{
    std::string tiles;
    for (int i = 0; i < kInteriorCellCount; ++i)
        tiles += kTileAlphabet[(i * 7 + shift) % kTileValues];
    return tiles;
}

// One record of each kind in turn, its point at a cell centre that moves
// across and down the map with the record's number.
std::string ObjectRecord(int n)
{
    // For record 4, x is kCellSize × (1 + 20) plus half a cell, and y is kCellSize × (1 + 12) plus
    // half a cell. The added 1 keeps points off the first column and row.
    const int x = kCellSize * (1 + (n * 5) % 31) + kCellSize / 2;
    const int y = kCellSize * (1 + (n * 3) % 23) + kCellSize / 2;
    const std::string point = std::to_string(x) + "," + std::to_string(y);
    // The eleven cases repeat every 11 records. With the three objects that the window benchmark
    // asks for, only cases 0, 1 and 2 appear.
    switch (n % 11)
    {
    case 0: return "0," + point;
    case 1: return "1^" + point;
    case 2: return "2," + point + ",1.5,-2.25";
    case 3: return "3," + point;
    case 4: return "5," + point;
    case 5: return "6," + point + ",0," + std::to_string(n % 3) + ",1," + std::to_string(n % 4);
    case 6: return "8," + point + "," + std::to_string(n % 4);
    case 7: return "9," + point + "," + std::to_string(n % 2) + ",0,4,5,0,1,1";
    case 8: return "10," + point;
    case 9: return "11," + point + ",300,200";
    default: return "12," + point;
    }
}

std::string Level(int objectCount, int shift)
{
    std::string data = TileSection(shift) + kObjectSectionMark;
    for (int n = 0; n < objectCount; ++n)
    {
        // The separator goes only between records, with none after the last one.
        if (n > 0)
            data += kRecordSeparator;
        data += ObjectRecord(n);
    }
    return data;
}
} // namespace

std::string FullLevelData(int objectCount)
{
    return Level(objectCount, 0);
}

std::string ChangedLevelData(int objectCount)
{
    return Level(objectCount, 1);
}

std::string FullOverlayText()
{
    const std::string labels = "0123456789ABCDEFW#.g@\xE9\xFC\xDF\xC4\xF1";
    std::string text;
    for (int i = 0; i < kInteriorCellCount; ++i)
        text += labels[(i * 5) % labels.size()];
    return text;
}

std::string IntegerFields(int count)
{
    std::string text;
    for (int n = 0; n < count; ++n)
        text += std::to_string((n % 2 ? -1 : 1) * (n * 7919 % 100000)) + ",";
    return text;
}

std::string DecimalFields(int count)
{
    std::string text;
    for (int n = 0; n < count; ++n)
        text += std::to_string(n % 100) + "." + std::to_string(n * 37 % 1000) + ",";
    return text;
}
