/*
 * Draws one scenery cell from sheet 1. Parse reads six numbers, point first. Draw turns band, row
 * and column into a source rectangle, and GetSheetIndex tells the caller which sheet to pass.
 */
#include "level/objects/ObjectKind6.h"

#include "level/LevelDataFormat.h"
#include "level/RecordReader.h"
#include "level/SpriteSheetLayout.h"

int ObjectKind6::GetSheetIndex() const
{
    return kScenerySheetIndex;
}

bool ObjectKind6::Draw(wxDC& target, wxDC& sheet) const
{
    // Band and row together name the sheet row: each band is three rows high.
    const int64_t column = m_sheetColumn;
    // Example: band 2, row 1 and column 4 give row 7, so the source is (96, 168). Widening to 64
    // bits keeps the products from overflowing before BlitPiece wraps them.
    const int64_t row = int64_t{kSceneryBandRows} * m_sheetBand + m_sheetRow;
    return BlitPiece(target, sheet, kScenerySprite, m_x, m_y,
                     kScenerySprite.sourceX + kScenerySprite.width * column,
                     kScenerySprite.sourceY + kScenerySprite.height * row);
}

void ObjectKind6::Parse(const char* record, int length)
{
    RecordReader reader(record, length, kOneByteCodePrefix);
    m_x = reader.ReadInt();
    m_y = reader.ReadInt();
    m_value3 = reader.ReadInt();
    m_sheetBand = reader.ReadInt();
    m_sheetRow = reader.ReadInt();
    m_sheetColumn = reader.ReadInt();
}
