/*
 * Reads a turret's point and then its aim marker's point after a two-byte type code. Draw blits
 * the turret first, and blits the marker only when the turret's blit succeeded.
 */
#include "level/objects/ObjectKind11.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind11::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kTurretSprite, m_x, m_y)
        && BlitPiece(target, sheet, kTurretTargetSprite, m_x2, m_y2);
}

void ObjectKind11::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kTwoByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
    m_x2 = reader.ReadInt();
    m_y2 = reader.ReadInt();
}
