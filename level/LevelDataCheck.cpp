/*
 * Checks a level data string against the strict format and returns either a valid verdict or the
 * offset and reason of the first fault. CheckLevelData first requires exactly 713 tile characters,
 * then the "|" mark. It then splits the rest at each "!" and hands every record, with its offset
 * in the whole string, to CheckRecord. CheckRecord finds the record's kind from its code and walks
 * its fields in order, with NumberLength measuring each number.
 */
#include "level/LevelDataCheck.h"

#include <cstring>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/ObjectKinds.h"

namespace
{
LevelDataVerdict Fault(std::size_t offset, std::string reason)
{
    return {false, offset, std::move(reason)};
}

bool IsTileCharacter(char byte)
{
    // strchr also matches the alphabet's terminating NUL, so the explicit NUL test keeps a NUL
    // byte from passing as a tile character.
    return byte != '\0' && std::strchr(kTileAlphabet, byte) != nullptr;
}

bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// The length of the number spelled at the start of text: "-" and digits,
// with one "." when decimal; 0 when no digit is there.
std::size_t NumberLength(std::string_view text, FieldType type)
{
    std::size_t length = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    // Starting with pointSeen true for integers makes any "." end the number. For example, decimal
    // "-12.5,3" gives 5, integer "12.5" gives 2 and leaves ".5" to fault as extra text, and a lone
    // "-" gives 0.
    bool pointSeen = type == FieldType::Integer;
    for (; length < text.size(); ++length)
    {
        if (IsDigit(text[length]))
            ++digits;
        else if (text[length] == '.' && !pointSeen)
            pointSeen = true;
        else
            break;
    }
    return digits > 0 ? length : 0;
}

// How a fault names the record it lies in: "record 5 (start)".
std::string RecordName(const ObjectKind& kind)
{
    return std::string("record ") + kind.code + " (" + kind.name + ")";
}

// Checks one record, which starts at offset of the whole string.
LevelDataVerdict CheckRecord(std::string_view record, std::size_t offset)
{
    // FindObjectKind needs a NUL-terminated record or at least two bytes.
    const std::string code(record.substr(0, 2));
    const ObjectKind* kind = FindObjectKind(code.c_str());
    if (!kind)
        return Fault(offset, "record of no known kind");
    std::size_t position = std::strlen(kind->code);
    for (std::size_t field = 0; field < kind->fields.size(); ++field)
    {
        // For the exit "1^", the code length 2 equals its prefix 2, so no comma comes before its
        // first field. A one-byte code has prefix 2 against length 1, so it needs one.
        const bool separated = position < static_cast<std::size_t>(kind->prefixLength);
        if (separated || field > 0)
        {
            if (position >= record.size() || record[position] != ',')
                return Fault(offset + position, std::string("\",\" expected before field ") + kind->fields[field].name
                                                    + " of " + RecordName(*kind));
            ++position;
        }
        const std::size_t length = NumberLength(record.substr(position), kind->fields[field].type);
        if (length == 0)
            return Fault(offset + position, std::string("number expected for field ") + kind->fields[field].name
                                                + " of " + RecordName(*kind));
        position += length;
    }
    if (position != record.size())
        return Fault(offset + position, RecordName(*kind) + " goes on after its last field");
    return {};
}
} // namespace

LevelDataVerdict CheckLevelData(std::string_view levelData)
{
    for (std::size_t i = 0; i < static_cast<std::size_t>(kInteriorCellCount); ++i)
        if (i >= levelData.size() || !IsTileCharacter(levelData[i]))
            return Fault(i, i >= levelData.size() ? "the string ends before its 713th tile character"
                                                  : "not a tile character");
    const std::size_t mark = kInteriorCellCount;
    if (mark >= levelData.size() || levelData[mark] != kObjectSectionMark)
        return Fault(mark, "\"|\" expected after the 713 tile characters");

    // An empty object section is a level without objects.
    std::size_t start = mark + 1;
    if (start == levelData.size())
        return {};
    while (true)
    {
        // find gives npos for the last record and min turns that into the string's end. A trailing
        // "!" therefore leaves an empty last record, which is checked as well.
        const std::size_t end = std::min(levelData.find(kRecordSeparator, start), levelData.size());
        const LevelDataVerdict record = CheckRecord(levelData.substr(start, end - start), start);
        if (!record.valid)
            return record;
        if (end == levelData.size())
            return {};
        start = end + 1;
    }
}
