#pragma once

#include <cstdint>

#include "level/LevelObject.h"

// A moving platform; its two decimals are kept for the game, not drawn.
class ObjectKind2 : public LevelObject
{
public:
    bool Draw(wxDC& target, wxDC& sheet) const override;
    void Parse(const char* record, int length) override;

    int32_t GetX() const { return m_x; }
    int32_t GetY() const { return m_y; }
    double GetDecimal1() const { return m_decimal1; }
    double GetDecimal2() const { return m_decimal2; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    double m_decimal1 = 0.0;
    double m_decimal2 = 0.0;
};
