#pragma once

#include <array>

#include "level/LevelGeometry.h"
#include "tools/sprites/Dice.h"
#include "tools/sprites/PixelMap.h"
#include "tools/sprites/Shapes.h"

// What the scenery drawings share. A drawing paints one 24 x 24 cell in
// colour roles (see ScenerySheetArt.cpp), varied by its dice.

// Scenery is drawn with pixel (12, 15) of its cell on the object's point,
// and stands on that point: shapes rest on the line below pixel row 15 and
// are centred on pixel column 12. What lies below the line (roots) is
// hidden by a floor tile.
constexpr double kGround = 16.0;
constexpr double kMiddle = 12.5;
constexpr double kPi = 3.14159265358979;
constexpr char kOutline = 'k';

constexpr int kSceneryColumns = 8;
using SceneryDrawing = PixelMap (*)(Dice& dice);
// The drawings of one band, one per column.
using SceneryBand = std::array<SceneryDrawing, kSceneryColumns>;

PixelMap NewCell();

// Adds piece, with its own outline, in front of what the cell holds, so
// that overlapping pieces stay apart.
void Layer(PixelMap& cell, const PixelMap& piece);

void FillStroke(PixelMap& map, Point a, Point b, double radius, char c);
