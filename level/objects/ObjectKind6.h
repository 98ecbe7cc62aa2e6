/*
 * Holds a scenery object's point and its place in sheet 1. Parse fills the fields in record order:
 * point, value3, band, row, column. Every field starts at 0, and a field the record lacks reads as
 * 0.
 */
#pragma once

#include <cstdint>

#include "level/LevelObject.h"

// A piece of scenery, one cell of sprite sheet 1.
class ObjectKind6 : public LevelObject
{
public:
    int GetSheetIndex() const override;
    bool Draw(wxDC& target, wxDC& sheet) const override;
    void Parse(const char* record, int length) override;

    int32_t GetX() const { return m_x; }
    int32_t GetY() const { return m_y; }
    int32_t GetValue3() const { return m_value3; }
    int32_t GetSheetBand() const { return m_sheetBand; }
    int32_t GetSheetRow() const { return m_sheetRow; }
    int32_t GetSheetColumn() const { return m_sheetColumn; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_value3 = 0;
    // Counts whole bands of kSceneryBandRows rows; Draw adds m_sheetRow to get the sheet row.
    int32_t m_sheetBand = 0;
    int32_t m_sheetRow = 0;
    int32_t m_sheetColumn = 0;
};
