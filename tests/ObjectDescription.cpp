/*
 * Renders a level object as text for test tables: its kind code and a colon, then name=value for
 * each field of its kind, in order.
 */
#include "tests/ObjectDescription.h"

#include <sstream>

#include "level/ObjectKinds.h"
#include "level/PlacedObject.h"

std::string DescribeObject(const LevelObject& object)
{
    const auto* placed = dynamic_cast<const PlacedObject*>(&object);
    if (!placed)
        return "unknown kind";
    const ObjectKind& kind = placed->GetKind();
    std::ostringstream text;
    text << kind.code << ":";
    for (std::size_t field = 0; field < kind.fields.size(); ++field)
    {
        text << " " << kind.fields[field].name << "=";
        // Fields that are not Integer are read and printed as decimals.
        if (kind.fields[field].type == FieldType::Integer)
            text << placed->GetInteger(field);
        else
            text << placed->GetDecimal(field);
    }
    return text.str();
}

std::string KindOf(const LevelObject* object)
{
    if (!object)
        return "none";
    const std::string text = DescribeObject(*object);
    // "unknown kind" has no colon, so find gives npos and the whole text is kept.
    return text.substr(0, text.find(':'));
}
