#include "tests/ObjectDescription.h"

#include <cstdint>
#include <sstream>

#include "level/objects/ObjectKind0.h"
#include "level/objects/ObjectKind10.h"
#include "level/objects/ObjectKind11.h"
#include "level/objects/ObjectKind12.h"
#include "level/objects/ObjectKind1Caret.h"
#include "level/objects/ObjectKind2.h"
#include "level/objects/ObjectKind3.h"
#include "level/objects/ObjectKind5.h"
#include "level/objects/ObjectKind6.h"
#include "level/objects/ObjectKind8.h"
#include "level/objects/ObjectKind9.h"

namespace
{
class Description
{
public:
    explicit Description(const char* kind) { m_out << kind << ":"; }
    Description& Field(const char* name, int32_t value)
    {
        m_out << " " << name << "=" << value;
        return *this;
    }
    Description& Field(const char* name, double value)
    {
        m_out << " " << name << "=" << value;
        return *this;
    }
    std::string Text() const { return m_out.str(); }

private:
    std::ostringstream m_out;
};

// The kinds with nothing but a point.
template <typename Kind>
bool DescribePoint(const LevelObject& object, const char* kind, std::string& text)
{
    const auto* point = dynamic_cast<const Kind*>(&object);
    if (point)
        text = Description(kind).Field("m_x", point->GetX()).Field("m_y", point->GetY()).Text();
    return point != nullptr;
}
} // namespace

std::string DescribeObject(const LevelObject& object)
{
    std::string text;
    if (DescribePoint<ObjectKind0>(object, "0", text) || DescribePoint<ObjectKind1Caret>(object, "1^", text)
        || DescribePoint<ObjectKind10>(object, "10", text) || DescribePoint<ObjectKind12>(object, "12", text)
        || DescribePoint<ObjectKind3>(object, "3", text) || DescribePoint<ObjectKind5>(object, "5", text))
        return text;
    if (const auto* o = dynamic_cast<const ObjectKind11*>(&object))
        return Description("11")
            .Field("m_x", o->GetX()).Field("m_y", o->GetY())
            .Field("m_x2", o->GetX2()).Field("m_y2", o->GetY2())
            .Text();
    if (const auto* o = dynamic_cast<const ObjectKind2*>(&object))
        return Description("2")
            .Field("m_x", o->GetX()).Field("m_y", o->GetY())
            .Field("m_decimal1", o->GetDecimal1()).Field("m_decimal2", o->GetDecimal2())
            .Text();
    if (const auto* o = dynamic_cast<const ObjectKind6*>(&object))
        return Description("6")
            .Field("m_x", o->GetX()).Field("m_y", o->GetY()).Field("m_value3", o->GetValue3())
            .Field("m_sheetBand", o->GetSheetBand()).Field("m_sheetRow", o->GetSheetRow())
            .Field("m_sheetColumn", o->GetSheetColumn())
            .Text();
    if (const auto* o = dynamic_cast<const ObjectKind8*>(&object))
        return Description("8").Field("m_x", o->GetX()).Field("m_y", o->GetY()).Field("m_sheetCell", o->GetSheetCell()).Text();
    if (const auto* o = dynamic_cast<const ObjectKind9*>(&object))
        return Description("9")
            .Field("m_cellColumn", o->GetCellColumn()).Field("m_cellRow", o->GetCellRow())
            .Field("m_x", o->GetX()).Field("m_y", o->GetY()).Field("m_horizontal", o->GetHorizontal())
            .Field("m_columnOffset", o->GetColumnOffset()).Field("m_rowOffset", o->GetRowOffset())
            .Field("m_value4", o->GetValue4()).Field("m_value7", o->GetValue7())
            .Text();
    return "unknown kind";
}

std::string KindOf(const LevelObject* object)
{
    if (!object)
        return "none";
    const std::string text = DescribeObject(*object);
    return text.substr(0, text.find(':'));
}
