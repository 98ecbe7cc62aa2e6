/*
 * Tests CheckLevelData, which takes a level string made of the interior tile characters, a "|"
 * mark and then object records. Well-formed inputs of each record kind must pass, while each
 * faulty input must report the byte offset and reason of its first fault.
 */
#include <string>

#include <gtest/gtest.h>

#include "level/LevelDataCheck.h"
#include "level/LevelGeometry.h"

namespace
{
// All-'0' tiles of exactly the interior count, so the record section appended after "|" is the
// only part under test.
const std::string kTiles(kInteriorCellCount, '0');
} // namespace

TEST(LevelDataCheck, AcceptsWellFormedLevelsOfEveryKind)
{
    // The empty section shows that "|" with no records is valid; records are joined by "!", and
    // exit records carry "^" after their code.
    const std::string records[] = {
        "",
        "0,10,20",
        "1^30,40",
        "2,1,2,0.5,-1.25",
        "2,1,2,3,4",
        "3,5,6!5,7,8!10,1,2!12,3,4",
        "6,100,120,0,2,1,7",
        "8,-5,6,3",
        "9,50,60,1,0,2,3,0,1,1",
        "11,10,20,30,40",
    };
    for (const std::string& section : records)
    {
        SCOPED_TRACE(section);
        const LevelDataVerdict verdict = CheckLevelData(kTiles + "|" + section);
        // The offset and reason are printed so that a failure shows where the checker stopped.
        EXPECT_TRUE(verdict.valid) << verdict.offset << ": " << verdict.reason;
    }
}

TEST(LevelDataCheck, NamesTheFirstFaultyByte)
{
    const struct Case
    {
        const char* what;
        std::string data;
        // Counted from the start of data: tiles fill 0 to 712, "|" sits at 713 and the first
        // record begins at 714.
        std::size_t offset;
        const char* reason;
    } cases[] = {
        {"too short", std::string(700, '0'), 700, "the string ends before its 713th tile character"},
        {"a byte outside the alphabet", std::string(20, '0') + "x" + std::string(692, '0') + "|", 20,
         "not a tile character"},
        {"no object mark", kTiles, 713, "\"|\" expected after the 713 tile characters"},
        {"a 714th tile", kTiles + "0|", 713, "\"|\" expected after the 713 tile characters"},
        {"an unknown kind", kTiles + "|4,1,2", 714, "record of no known kind"},
        {"an empty record", kTiles + "|5,1,2!", 720, "record of no known kind"},
        {"a missing field", kTiles + "|5,1", 717, "\",\" expected before field m_y of record 5 (start)"},
        {"a separator other than a comma", kTiles + "|5,1;2", 717, "\",\" expected before field m_y of record 5 (start)"},
        {"a field without digits", kTiles + "|11,1,2,-,4", 721, "number expected for field m_x2 of record 11 (turret)"},
        {"a point in an integer field", kTiles + "|0,1.5,2", 717, "\",\" expected before field m_y of record 0 (gem)"},
        {"two points in a decimal", kTiles + "|2,1,2,1.2.3,4", 723,
         "\",\" expected before field m_decimal2 of record 2 (moving platform)"},
        {"a comma after the exit's code", kTiles + "|1^,3,4", 716, "number expected for field m_x of record 1^ (exit)"},
        {"a field too many", kTiles + "|12,1,2,3", 720, "record 12 (key) goes on after its last field"},
        {"a fault in a later record", kTiles + "|5,1,2!0,3", 723, "\",\" expected before field m_y of record 0 (gem)"},
    };
    // In "|5,1" the bytes at 714, 715 and 716 are '5', ',' and '1', so the missing comma is
    // reported at 717, the end of the string.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const LevelDataVerdict verdict = CheckLevelData(c.data);
        EXPECT_FALSE(verdict.valid);
        EXPECT_EQ(verdict.offset, c.offset);
        EXPECT_EQ(verdict.reason, c.reason);
    }
}
