/*
 * Reads the exit's map point after kExitCodePrefix bytes of type code, then draws the 20-by-20
 * exit sprite centred on that point.
 */
#include "level/objects/ObjectKind1Caret.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind1Caret::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kExitSprite, m_x, m_y);
}

void ObjectKind1Caret::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kExitCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
}
