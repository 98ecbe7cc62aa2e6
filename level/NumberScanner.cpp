#include "level/NumberScanner.h"

#include <cstdlib>

namespace
{
bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// Steps past a "-" if one stands under the cursor; tells whether it did.
bool SkipMinus(const char*& cursor)
{
    if (*cursor != '-')
        return false;
    ++cursor;
    return true;
}
} // namespace

int32_t ScanInt(const char*& cursor)
{
    const bool negative = SkipMinus(cursor);
    // Unsigned arithmetic wraps instead of overflowing, so a record with too
    // many digits gives the low 32 bits of its value rather than undefined
    // behaviour.
    uint32_t magnitude = 0;
    while (IsDigit(*cursor))
    {
        magnitude = magnitude * 10u + static_cast<uint32_t>(*cursor - '0');
        ++cursor;
    }
    const uint32_t bits = negative ? 0u - magnitude : magnitude;
    return static_cast<int32_t>(bits);
}

double ScanDecimal(const char*& cursor)
{
    const double value = std::atof(cursor);
    SkipMinus(cursor);
    bool pointPassed = false;
    while (IsDigit(*cursor) || (*cursor == '.' && !pointPassed))
    {
        pointPassed = pointPassed || *cursor == '.';
        ++cursor;
    }
    return value;
}
