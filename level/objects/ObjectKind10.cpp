/*
 * Reads two numbers after kTwoByteCodePrefix bytes of type code as a map point, and draws
 * kCreature10Sprite anchored at that point.
 */
#include "level/objects/ObjectKind10.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind10::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kCreature10Sprite, m_x, m_y);
}

void ObjectKind10::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kTwoByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
}
