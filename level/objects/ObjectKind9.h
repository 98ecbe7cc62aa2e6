/*
 * Holds a switch's map point and the gate bar it opens. Draw blits the switch and then the bar,
 * and fails if either blit fails. Parse reads the record as point, horizontal, value4, column,
 * row, value7 and the two offsets.
 */
#pragma once

#include <cstdint>

#include "level/LevelObject.h"

// A switch and the gate bar it opens.
class ObjectKind9 : public LevelObject
{
public:
    bool Draw(wxDC& target, wxDC& sheet) const override;
    void Parse(const char* record, int length) override;

    int32_t GetCellColumn() const { return m_cellColumn; }
    int32_t GetCellRow() const { return m_cellRow; }
    int32_t GetX() const { return m_x; }
    int32_t GetY() const { return m_y; }
    int32_t GetHorizontal() const { return m_horizontal; }
    int32_t GetColumnOffset() const { return m_columnOffset; }
    int32_t GetRowOffset() const { return m_rowOffset; }
    int32_t GetValue4() const { return m_value4; }
    int32_t GetValue7() const { return m_value7; }

private:
    // The gate's bar, drawn after the switch.
    bool DrawGateBar(wxDC& target, wxDC& sheet) const;

    int32_t m_cellColumn = 0;
    int32_t m_cellRow = 0;
    int32_t m_x = 0;
    int32_t m_y = 0;
    // 0 puts the bar on a vertical boundary; any other value puts it on a horizontal one.
    int32_t m_horizontal = 0;
    // Only the vertical bar uses this offset, shifting it by whole cells to the right.
    int32_t m_columnOffset = 0;
    // Only the horizontal bar uses this offset, shifting it by whole cells down.
    int32_t m_rowOffset = 0;
    int32_t m_value4 = 0;
    int32_t m_value7 = 0;
};
