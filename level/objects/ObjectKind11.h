#pragma once

#include <cstdint>

#include "level/LevelObject.h"

// A turret, at (m_x, m_y), and the marker where it aims, at (m_x2, m_y2).
class ObjectKind11 : public LevelObject
{
public:
    bool Draw(wxDC& target, wxDC& sheet) const override;
    void Parse(const char* record, int length) override;

    int32_t GetX() const { return m_x; }
    int32_t GetY() const { return m_y; }
    int32_t GetX2() const { return m_x2; }
    int32_t GetY2() const { return m_y2; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_x2 = 0;
    int32_t m_y2 = 0;
};
