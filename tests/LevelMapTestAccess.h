#pragma once

#include <memory>
#include <utility>

#include "level/LevelMap.h"

// Appends an object to a map's list as the parser would, for objects of
// kinds that exist only in tests.
class LevelMapTestAccess
{
public:
    static void AddObject(LevelMap& map, std::unique_ptr<LevelObject> object)
    {
        map.m_vObjects.push_back(std::move(object));
    }
};
