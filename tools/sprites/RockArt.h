#pragma once

#include "tools/sprites/SceneryBrush.h"

// Band 1 of the scenery sheet: crystals and rocks.
SceneryBand RockDrawings();
