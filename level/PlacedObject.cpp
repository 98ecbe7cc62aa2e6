/*
 * Keeps one object's field values and leaves everything kind-specific to its ObjectKind entry:
 * Parse reads the fields in the kind's order after its prefix, and Draw calls the kind's draw
 * function.
 */
#include "level/PlacedObject.h"

#include "level/ObjectKinds.h"
#include "level/RecordReader.h"

// Zero-filled, so the getters return 0 before Parse.
PlacedObject::PlacedObject(const ObjectKind& kind) : m_kind(kind), m_vFields(kind.fields.size(), 0.0)
{
}

int PlacedObject::GetSheetIndex() const
{
    return m_kind.sheetIndex;
}

bool PlacedObject::Draw(wxDC& target, wxDC& sheet) const
{
    return m_kind.draw(*this, target, sheet);
}

void PlacedObject::Parse(const char* record, int length)
{
    RecordReader reader(record, length, m_kind.prefixLength);
    for (std::size_t field = 0; field < m_kind.fields.size(); ++field)
        m_vFields[field] = m_kind.fields[field].type == FieldType::Integer ? reader.ReadInt() : reader.ReadDecimal();
}

int32_t PlacedObject::GetInteger(std::size_t field) const
{
    return static_cast<int32_t>(m_vFields[field]);
}

double PlacedObject::GetDecimal(std::size_t field) const
{
    return m_vFields[field];
}
