#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "level/LevelObject.h"

struct ObjectKind;

// An object placed by one record of a level data string. What it holds and
// how it draws depend only on its kind, so one class serves every kind.
class PlacedObject : public LevelObject
{
public:
    // kind must outlive the object; the kinds table is static.
    explicit PlacedObject(const ObjectKind& kind);

    int GetSheetIndex() const override;
    bool Draw(wxDC& target, wxDC& sheet) const override;
    void Parse(const char* record, int length) override;

    const ObjectKind& GetKind() const { return m_kind; }

    // Field values by their index in the kind's field list. Integer fields
    // hold the 32-bit values that their record spelled.
    int32_t GetInteger(std::size_t field) const;
    double GetDecimal(std::size_t field) const;

private:
    const ObjectKind& m_kind;
    // Every field as a double: 32-bit integers fit in one exactly.
    std::vector<double> m_vFields;
};
