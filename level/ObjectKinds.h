#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "level/LevelObject.h"

class PlacedObject;
class wxDC;
struct SpritePiece;

// How one field of an object record is spelled: an integer (ScanInt) or a
// decimal (ScanDecimal).
enum class FieldType
{
    Integer,
    Decimal
};

struct ObjectField
{
    const char* name;
    FieldType type;
};

// One kind of placed object, stated once: the record's type code, what the
// object is, where its fields begin, the fields in record order, and how it
// is drawn. The parser, the renderer, the sprite painter, the tests and the
// level checks all read this table.
struct ObjectKind
{
    const char* code;
    const char* name;
    // Bytes from the record's start to its first field.
    int prefixLength;
    std::vector<ObjectField> fields;
    // 0 for objects1.png, 1 for objects2.png.
    int sheetIndex;
    // The kind's main sprite; the draw function decides how it is placed.
    const SpritePiece* sprite;
    bool (*draw)(const PlacedObject& object, wxDC& target, wxDC& sheet);

    std::size_t FieldIndex(const char* fieldName) const;
};

// Every kind a level data string can hold, in the order of their codes.
const std::vector<ObjectKind>& ObjectKinds();

// The kind that the record's type code (its first one or two bytes) selects,
// or null. Only the code decides: "5abc" is still a start record. record
// must be NUL-terminated or hold at least two bytes.
const ObjectKind* FindObjectKind(const char* record);

// An unparsed object of the kind that the record's type code selects, or
// nothing when the code selects no kind.
std::unique_ptr<LevelObject> CreateLevelObject(const char* record);
