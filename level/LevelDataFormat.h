#pragma once

// The level data string: 713 tile characters for the interior cells, column
// by column, then "|" and "!"-separated object records. A tile character's
// cell value is its position in this alphabet.
constexpr char kTileAlphabet[] = ";9:8<6=7OQNP3524GM>D@BIK?EFLHJAC10";
constexpr char kObjectSectionMark = '|';
constexpr char kRecordSeparator = '!';

// Where an object record's first number begins: behind a one-byte type code
// and its separator, behind a two-byte code ("10", "11", "12") and its
// separator, and for the exit ("1^") directly behind its code, with no
// separator at all. Later numbers follow one separator byte apart.
constexpr int kOneByteCodePrefix = 2;
constexpr int kTwoByteCodePrefix = 3;
constexpr int kExitCodePrefix = 2;
