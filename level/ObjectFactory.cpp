#include "level/ObjectFactory.h"

// Placeholder until the object kinds land: no record creates an object yet.
std::unique_ptr<LevelObject> CreateLevelObject(const char*)
{
    return nullptr;
}
