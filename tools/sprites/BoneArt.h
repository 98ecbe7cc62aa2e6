#pragma once

#include "tools/sprites/SceneryBrush.h"

// Band 2 of the scenery sheet: bones and roots.
SceneryBand BoneDrawings();
