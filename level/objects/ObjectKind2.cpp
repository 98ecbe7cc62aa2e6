/*
 * Reads a platform's point and then two decimals after a one-byte code. Draw uses only the point,
 * which falls midway along the sprite's bottom edge.
 */
#include "level/objects/ObjectKind2.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind2::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kPlatformSprite, m_x, m_y);
}

void ObjectKind2::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kOneByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
    m_decimal1 = reader.ReadDecimal();
    m_decimal2 = reader.ReadDecimal();
}
