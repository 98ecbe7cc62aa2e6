#pragma once

#include "tools/sprites/SceneryBrush.h"

// Band 0 of the scenery sheet: moss and plants.
SceneryBand PlantDrawings();
