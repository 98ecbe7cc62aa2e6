#pragma once

// The level data string: 713 tile characters for the interior cells, column
// by column, then "|" and "!"-separated object records. A tile character's
// cell value is its position in this alphabet.
constexpr char kTileAlphabet[] = ";9:8<6=7OQNP3524GM>D@BIK?EFLHJAC10";
constexpr char kObjectSectionMark = '|';
constexpr char kRecordSeparator = '!';
