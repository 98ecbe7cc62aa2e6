#pragma once

#include <string>

// The levels the benchmarks measure, built the same way every run so that
// their numbers can be compared from one run to the next.

// A full tile grid: every interior cell holds a tile (all 33 tile values
// occur), so every one of the 825 cells is blitted; then objectCount object
// records cycling through every kind, spread over the map.
std::string FullLevelData(int objectCount);

// Another full level that differs from FullLevelData(objectCount) in every
// column, as consecutive levels of a script do.
std::string ChangedLevelData(int objectCount);

// An overlay text for every interior cell, as a script that labels its
// cells sets it: digits, letters, signs and Latin-1 letters, with many
// repeats and no blanks.
std::string FullOverlayText();

// Numbers as object records spell them, separated by commas.
std::string IntegerFields(int count);
std::string DecimalFields(int count);
