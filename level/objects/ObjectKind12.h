/*
 * Holds a key's map point: Parse fills it, and Draw anchors the key sprite there. Both coordinates
 * stay 0 until parsed.
 */
#pragma once

#include <cstdint>

#include "level/LevelObject.h"

// A key.
class ObjectKind12 : public LevelObject
{
public:
    bool Draw(wxDC& target, wxDC& sheet) const override;
    void Parse(const char* record, int length) override;

    int32_t GetX() const { return m_x; }
    int32_t GetY() const { return m_y; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
};
