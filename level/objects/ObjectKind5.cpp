/*
 * Reads the start point after a one-byte type code, then draws the 18-by-20 start sprite centred
 * on that point.
 */
#include "level/objects/ObjectKind5.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind5::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kStartSprite, m_x, m_y);
}

void ObjectKind5::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kOneByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
}
