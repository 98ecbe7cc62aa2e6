#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether a level data string is well formed in the strict sense that a
// generator should meet: exactly 713 tile characters of the alphabet, the
// object mark "|", then records of known kinds, separated by "!", each with
// its code, "," between fields (none after the exit's code "1^"), and every
// field of its kind spelled out: integers as an optional "-" and digits,
// decimals the same with at most one ".". The program itself reads far
// looser strings; this is the promise a generator makes to the game.
struct LevelDataVerdict
{
    bool valid = true;
    // Where the first fault lies, as a byte offset into the string, and
    // what is wrong there.
    std::size_t offset = 0;
    std::string reason;
};

LevelDataVerdict CheckLevelData(std::string_view levelData);
