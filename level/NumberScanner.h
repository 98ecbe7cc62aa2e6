#pragma once

#include <cstdint>

// The two ways an object record spells a number. Both take a cursor into a
// NUL-terminated string and leave it behind what they read.

// An optional "-" and a run of digits. Anything else (a blank, a "+") reads
// as 0 and leaves the cursor where it was; a "-" without digits is passed
// over and reads as 0. A digit run too long for 32 bits wraps modulo 2^32.
int32_t ScanInt(const char*& cursor);

// The value is what atof reads at the cursor; the cursor then passes one
// "-", and every digit and the first "." in any order. The two readings are
// separate on purpose: what atof accepts beyond that (leading blanks, "+",
// an exponent) counts in the value while the cursor stops in front of it.
double ScanDecimal(const char*& cursor);
