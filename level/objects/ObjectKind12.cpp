/*
 * Reads a key's map point after kTwoByteCodePrefix bytes of type code, then draws the 8-by-8 key
 * sprite centred on that point.
 */
#include "level/objects/ObjectKind12.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind12::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kKeySprite, m_x, m_y);
}

void ObjectKind12::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kTwoByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
}
