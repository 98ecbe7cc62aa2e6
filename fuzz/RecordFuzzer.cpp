// Feeds one object record to the number scanners, the record reader and the
// object parser of every kind. The input is the record, type code first, as
// the level parser hands it over: it may hold NULs, and the length it is
// given may reach past its end or be negative.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "level/NumberScanner.h"
#include "level/ObjectKinds.h"
#include "level/PlacedObject.h"
#include "level/RecordReader.h"

namespace
{
[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "record fuzzer: %s\n", what);
    std::abort();
}

// A scanner moves its cursor forward and never past the string's NUL.
template <typename Value>
void CheckScanner(Value (*scan)(const char*&), const std::string& text)
{
    const char* const begin = text.c_str();
    const char* const end = begin + std::strlen(begin);
    const char* cursor = begin;
    scan(cursor);
    if (cursor < begin || cursor > end)
        Fault("a scanner left its cursor outside the string");
}

// Reads the fields of kind from the record with the given length, the way
// the kind's parser does, then once more than the kind has: a reader that
// has run out of text reads zeros.
void ReadAsKind(const std::string& record, int length, const ObjectKind& kind)
{
    RecordReader reader(record.c_str(), length, kind.prefixLength);
    for (const ObjectField& field : kind.fields)
    {
        if (field.type == FieldType::Integer)
            reader.ReadInt();
        else
            reader.ReadDecimal();
    }
    reader.ReadInt();
    reader.ReadDecimal();
}

// The object's integer fields hold exactly the 32-bit values that were
// read: drawing converts them back and must get the same number.
void ParseAsObject(const std::string& record, int length)
{
    const std::unique_ptr<LevelObject> object = CreateLevelObject(record.c_str());
    if (!object)
        return;
    object->Parse(record.c_str(), length);
    const auto& placed = static_cast<const PlacedObject&>(*object);
    const ObjectKind& kind = placed.GetKind();
    for (std::size_t field = 0; field < kind.fields.size(); ++field)
    {
        if (kind.fields[field].type == FieldType::Integer &&
            placed.GetDecimal(field) != static_cast<double>(placed.GetInteger(field)))
            Fault("an integer field holds a value that is not a 32-bit integer");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // NUL-terminated, as records always are in the program; the scanners and
    // the kind lookup rely on that.
    const std::string record(reinterpret_cast<const char*>(data), size);
    CheckScanner(ScanInt, record);
    CheckScanner(ScanDecimal, record);

    // The record's own length, one that reaches past its end (a NUL must
    // stop the reader there), half of it, and a negative one.
    const int size32 = static_cast<int>(size);
    const int lengths[] = {size32, size32 + 64, size32 / 2, -1};
    for (const int length : lengths)
    {
        for (const ObjectKind& kind : ObjectKinds())
            ReadAsKind(record, length, kind);
        ParseAsObject(record, length);
    }
    return 0;
}
