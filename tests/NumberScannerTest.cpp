#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "level/NumberScanner.h"

TEST(NumberScanner, ScanIntReadsSignAndDigitsOnly)
{
    struct Case
    {
        const char* text;
        int32_t value;
        int consumed; // bytes the cursor moves over
    };
    const Case cases[] = {
        {"123", 123, 3},
        {"-45,", -45, 3},
        {"-x", 0, 1},             // a lone minus is passed over
        {"-", 0, 1},
        {"007", 7, 3},
        {"12ab", 12, 2},
        {"+5", 0, 0},             // no plus sign
        {" 5", 0, 0},             // no leading blanks
        {"", 0, 0},
        {"--5", 0, 1},            // one minus only
        {"2147483647", std::numeric_limits<int32_t>::max(), 10},
        {"-2147483648", std::numeric_limits<int32_t>::min(), 11},
        // Too long for 32 bits: the low 32 bits of the value.
        {"2147483648", std::numeric_limits<int32_t>::min(), 10},
        {"4294967296", 0, 10},
        {"4294967297", 1, 10},
        {"-4294967297", -1, 11},
        {"99999999999999999999", static_cast<int32_t>(UINT32_C(1661992959)), 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "'");
        const char* cursor = c.text;
        EXPECT_EQ(ScanInt(cursor), c.value);
        EXPECT_EQ(cursor - c.text, c.consumed);
    }
}

TEST(NumberScanner, ScanDecimalTakesValueFromAtofAndMovesOverSignDigitsAndOnePoint)
{
    struct Case
    {
        const char* text;
        double value;
        int consumed;
    };
    const Case cases[] = {
        {"1.5", 1.5, 3},
        {"-2.5,", -2.5, 4},
        {"3.1.4", 3.1, 3},   // the second point stops the cursor
        {".5.", 0.5, 2},
        {"5.", 5.0, 2},
        {"1e3", 1000.0, 1},  // the exponent counts but is not passed
        {"+2", 2.0, 0},      // so does a plus
        {" 7", 7.0, 0},      // and leading blanks
        {"-", 0.0, 1},
        {"-x", 0.0, 1},
        {"x", 0.0, 0},
        {"", 0.0, 0},
        {"12ab", 12.0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "'");
        const char* cursor = c.text;
        EXPECT_DOUBLE_EQ(ScanDecimal(cursor), c.value);
        EXPECT_EQ(cursor - c.text, c.consumed);
    }
}
