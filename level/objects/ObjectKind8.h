#pragma once

#include <cstdint>

#include "level/LevelObject.h"

// A pickup; sheet cells 0 to 3 are the four kinds of pickup.
class ObjectKind8 : public LevelObject
{
public:
    bool Draw(wxDC& target, wxDC& sheet) const override;
    void Parse(const char* record, int length) override;

    int32_t GetX() const { return m_x; }
    int32_t GetY() const { return m_y; }
    int32_t GetSheetCell() const { return m_sheetCell; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_sheetCell = 0;
};
