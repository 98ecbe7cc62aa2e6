#include "level/objects/ObjectKind9.h"

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

bool ObjectKind9::Draw(wxDC& target, wxDC& sheet) const
{
    return BlitPiece(target, sheet, kSwitchSprite, m_x, m_y) && DrawGateBar(target, sheet);
}

bool ObjectKind9::DrawGateBar(wxDC& target, wxDC& sheet) const
{
    // The bar lies on whole-cell boundaries: a vertical one on the right edge
    // of the cell column shifted by the column offset, a horizontal one on
    // the bottom edge of the cell row shifted by the row offset.
    const int64_t column = m_cellColumn;
    const int64_t row = m_cellRow;
    if (m_horizontal == 0)
        return BlitPiece(target, sheet, kVerticalGateBar,
                         kCellSize * (column + m_columnOffset + 1), kCellSize * row);
    return BlitPiece(target, sheet, kHorizontalGateBar,
                     kCellSize * column, kCellSize * (row + m_rowOffset + 1));
}

void ObjectKind9::Parse(const char* record, int length)
{
    // The record names the switch's point first and the gate's cell later,
    // with its own order of the other numbers.
    RecordReader reader(record, length, kOneByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
    m_horizontal = reader.ReadInt();
    m_value4 = reader.ReadInt();
    m_cellColumn = reader.ReadInt();
    m_cellRow = reader.ReadInt();
    m_value7 = reader.ReadInt();
    m_columnOffset = reader.ReadInt();
    m_rowOffset = reader.ReadInt();
}
