#pragma once

#include "tools/sprites/SpriteSheet.h"

// objects1.png: the sprites of every object kind but scenery, each at the
// rectangle that its kind copies from.
SpriteSheet DrawObjectSheet();
