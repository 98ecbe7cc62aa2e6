/*
 * Reads two numbers after a one-byte type code as a map point, and draws kCreature3Sprite anchored
 * at that point.
 */
#include "level/objects/ObjectKind3.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind3::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kCreature3Sprite, m_x, m_y);
}

void ObjectKind3::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kOneByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
}
