/*
 * Checks TouchedCells against hand-worked rectangles: each case marks one fresh object, then reads
 * every grid cell back through IsTouched into a set, so a missing or an extra cell both fail.
 * MarkAll is then checked to leave no cell unmarked.
 */
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "level/LevelGeometry.h"
#include "render/TouchedCells.h"

// Which cells an area of map pixels marks, at the cell boundaries, off the
// map and at the ends of the 32-bit range that object coordinates may hold.
TEST(TouchedCells, MarksEveryCellTheAreaOverlapsAndNothingElse)
{
    using Cells = std::set<std::pair<int, int>>;
    // Held as 64-bit so that cases can reach 30 past either end of the 32-bit range without
    // overflowing.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    const struct Case
    {
        const char* name;
        // Edges are inclusive: with 24-pixel cells, as the cases assume, 48 to 71 spans column
        // 48/24 = 2 to 71/24 = 2 only, while a right edge of 72 reaches column 3.
        int64_t left, top, right, bottom;
        Cells expected;
    } cases[] = {
        {"inside one cell", 50, 30, 60, 40, {{2, 1}}},
        {"up to a cell's last pixel", 48, 24, 71, 47, {{2, 1}}},
        {"one pixel into the next", 48, 24, 72, 48, {{2, 1}, {3, 1}, {2, 2}, {3, 2}}},
        {"from left of and above the map", -30, -1, 0, 0, {{0, 0}}},
        {"wholly left of the map", -50, 10, -1, 20, {}},
        {"wholly below the map", 10, kMapHeight, 20, kMapHeight + 30, {}},
        {"from the last pixels to past the 32-bit range", kMapWidth - 1, kMapHeight - 1, kMax + 30, kMax + 30,
         {{kGridColumns - 1, kGridRows - 1}}},
        {"from below the 32-bit range", kMin - 30, kMin - 30, 5, 5, {{0, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, so marks from earlier cases cannot leak into this one.
        TouchedCells touched;
        touched.Mark(c.left, c.top, c.right, c.bottom);
        Cells marked;
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
                if (touched.IsTouched(column, row))
                    marked.insert({column, row});
        EXPECT_EQ(marked, c.expected);
    }

    TouchedCells all;
    all.MarkAll();
    int unmarked = 0;
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            unmarked += !all.IsTouched(column, row);
    EXPECT_EQ(unmarked, 0);
}
