/*
 * Reads a gem's map point from a record after its one-byte type code, then draws the 7-by-7 gem
 * sprite centred on that point.
 */
#include "level/objects/ObjectKind0.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind0::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kGemSprite, m_x, m_y);
}

void ObjectKind0::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kOneByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
}
