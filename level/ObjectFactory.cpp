#include "level/ObjectFactory.h"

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
// The kinds whose type code starts with "1" and takes a second byte.
std::unique_ptr<LevelObject> CreateTwoByteCodeObject(char second)
{
    switch (second)
    {
    case '0':
        return std::make_unique<ObjectKind10>();
    case '1':
        return std::make_unique<ObjectKind11>();
    case '2':
        return std::make_unique<ObjectKind12>();
    case '^':
        return std::make_unique<ObjectKind1Caret>();
    default:
        return nullptr;
    }
}
} // namespace

std::unique_ptr<LevelObject> CreateLevelObject(const char* record)
{
    // Only the code decides: whatever follows it is the kind's own business,
    // so "5abc" is still a kind-5 record.
    switch (record[0])
    {
    case '0':
        return std::make_unique<ObjectKind0>();
    case '1':
        return CreateTwoByteCodeObject(record[1]);
    case '2':
        return std::make_unique<ObjectKind2>();
    case '3':
        return std::make_unique<ObjectKind3>();
    case '5':
        return std::make_unique<ObjectKind5>();
    case '6':
        return std::make_unique<ObjectKind6>();
    case '8':
        return std::make_unique<ObjectKind8>();
    case '9':
        return std::make_unique<ObjectKind9>();
    default:
        return nullptr;
    }
}
