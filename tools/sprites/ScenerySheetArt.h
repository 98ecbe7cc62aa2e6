#pragma once

#include "tools/sprites/SpriteSheet.h"

// objects2.png: scenery in a grid of 24 x 24 cells, three bands of three
// rows of eight cells, each band one theme.
SpriteSheet DrawScenerySheet();
