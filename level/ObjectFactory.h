#pragma once

#include <memory>

#include "level/LevelObject.h"

// Creates an unparsed object of the kind that the record's type code (its
// first one or two bytes) selects, or nothing when the code selects no kind.
// record must be NUL-terminated or hold at least two bytes.
std::unique_ptr<LevelObject> CreateLevelObject(const char* record);
