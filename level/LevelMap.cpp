#include "level/LevelMap.h"

#include <array>
#include <cstring>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/ObjectKinds.h"

namespace
{
constexpr int kSkippedByte = -1;
constexpr int kEndOfString = -2;

// What each byte of a level data string stands for in the tile section:
// its cell value, the end of the string, or a byte to skip.
constexpr std::array<int, 256> MakeTileClasses()
{
    std::array<int, 256> classes{};
    for (int& c : classes)
        c = kSkippedByte;
    classes[0] = kEndOfString;
    for (int value = 0; kTileAlphabet[value] != '\0'; ++value)
        classes[static_cast<unsigned char>(kTileAlphabet[value])] = value;
    return classes;
}

constexpr std::array<int, 256> kTileClasses = MakeTileClasses();
} // namespace

LevelMap::LevelMap() : m_pTiles(kCellCount), m_pOverlay(kCellCount)
{
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            m_pTiles[CellIndex(column, row)] = IsBorderCell(column, row) ? kBorderCell : kEmptyCell;
}

void LevelMap::SetOverlayText(const char* text)
{
    const char* cursor = text;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
    {
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row)
        {
            // Once the text has ended the cursor stays on its NUL, so every
            // later cell shows a blank.
            const unsigned char byte = static_cast<unsigned char>(*cursor);
            if (byte == 0)
            {
                m_pOverlay[CellIndex(column, row)] = wxString(' ');
                continue;
            }
            // Bytes from 0x80 up become the Latin-1 character of that code.
            m_pOverlay[CellIndex(column, row)] = wxString(wxUniChar(static_cast<unsigned>(byte)));
            ++cursor;
        }
    }
}

void LevelMap::ParseLevelData(const char* levelData)
{
    m_vObjects.clear();
    m_vObjects.shrink_to_fit();

    const char* cursor = levelData;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
    {
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row)
        {
            while (kTileClasses[static_cast<unsigned char>(*cursor)] == kSkippedByte)
                ++cursor;
            const int value = kTileClasses[static_cast<unsigned char>(*cursor)];
            if (value == kEndOfString)
                return;
            m_pTiles[CellIndex(column, row)] = value;
            ++cursor;
        }
    }

    // The object section must follow the last tile character directly.
    if (*cursor != kObjectSectionMark)
        return;

    bool lastRecord = false;
    while (!lastRecord)
    {
        const char* record = cursor + 1;
        const char* separator = std::strchr(record, kRecordSeparator);
        lastRecord = separator == nullptr;
        const int length = lastRecord ? static_cast<int>(std::strlen(record))
                                      : static_cast<int>(separator - record);
        if (std::unique_ptr<LevelObject> object = CreateLevelObject(record))
        {
            object->Parse(record, length);
            m_vObjects.push_back(std::move(object));
        }
        cursor = separator;
    }
}

int32_t LevelMap::GetTile(int column, int row) const
{
    return m_pTiles[CellIndex(column, row)];
}

const wxString& LevelMap::GetOverlayText(int column, int row) const
{
    return m_pOverlay[CellIndex(column, row)];
}
