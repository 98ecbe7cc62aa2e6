#pragma once

#include "level/SpritePiece.h"

// Where every object's sprites lie in the two sprite sheets, how large they
// are and where on a sprite the object's point falls. The program draws from
// these rectangles, the sprite painter paints into them, and the tests check
// the committed sheets against them.

// Sheet 0 (objects1.png) holds every sprite but the scenery, each at a fixed
// rectangle.
//                                               width height anchorX anchorY sourceX sourceY
constexpr SpritePiece kGemSprite{                   7,     7,      3,      3,     18,      0};
constexpr SpritePiece kExitSprite{                 20,    20,     10,     10,     12,     84};
constexpr SpritePiece kBatSprite{                  14,    13,      7,      6,     24,     24};
constexpr SpritePiece kSlimeSprite{                14,    13,      7,      6,      0,     33};
constexpr SpritePiece kTurretSprite{               26,    25,     13,     12,      0,    106};
constexpr SpritePiece kTurretTargetSprite{         13,     8,      7,      4,     26,    123};
constexpr SpritePiece kKeySprite{                   8,     8,      4,      4,     18,      8};
constexpr SpritePiece kPlatformSprite{             16,     6,      8,      6,     16,     38};
constexpr SpritePiece kStartSprite{                18,    20,      9,     10,      0,      0};
constexpr SpritePiece kSwitchSprite{                8,     8,      4,      4,      0,     98};
// A gate bar straddles a cell boundary. It is anchored at a cell corner: the
// vertical bar at the top end of the boundary it covers, reaching one pixel
// above and below the cell; the horizontal bar at the left end of its
// boundary, as wide as the cell.
constexpr SpritePiece kVerticalGateBar{             5,    26,      2,      1,     38,     58};
constexpr SpritePiece kHorizontalGateBar{          24,     5,      0,      2,     40,    126};
// The pickups form a grid of sprites two rows high, filled column by column;
// the source here is the grid's top-left corner.
constexpr SpritePiece kPickupSprite{               19,    19,      9,      9,      0,     46};
constexpr int kPickupGridRows = 2;

// Sheet 1 (objects2.png) is a grid of scenery cells, in bands of three rows;
// the source here is the grid's top-left corner.
constexpr int kScenerySheetIndex = 1;
constexpr SpritePiece kScenerySprite{              24,    24,     12,     15,      0,      0};
constexpr int kSceneryBandRows = 3;
