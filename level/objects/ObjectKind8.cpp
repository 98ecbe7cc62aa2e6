#include "level/objects/ObjectKind8.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind8::Draw(wxDC& target, wxDC& sheet) const
{
    // Cells run down the two rows of the grid, then on to the next column.
    // Division truncates toward zero, so a negative cell lands left of or
    // above the grid instead of wrapping into it.
    const int64_t column = m_sheetCell / kPickupGridRows;
    const int64_t row = m_sheetCell % kPickupGridRows;
    return BlitPiece(target, sheet, kPickupSprite, m_x, m_y,
                     kPickupSprite.sourceX + kPickupSprite.width * column,
                     kPickupSprite.sourceY + kPickupSprite.height * row);
}

void ObjectKind8::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kOneByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
    m_sheetCell = reader.ReadInt();
}
