#pragma once

#include <cstdint>

class wxDC;

// One rectangle that an object copies out of a sprite sheet. The object
// anchors it at a point of the map: the piece's top-left corner lies
// anchorX pixels to the left of that point and anchorY pixels above it.
struct SpritePiece
{
    int width;
    int height;
    int anchorX;
    int anchorY;
    int sourceX;
    int sourceY;
};

// Copies piece from sheet onto target, anchored at the map point (x, y),
// leaving out the pixels that the sheet's mask hides; true when the blit
// succeeded.
//
// Coordinates come straight from a level data string and may be anything a
// 32-bit field holds, so they are taken wide and wrapped to 32 bits after
// the anchor is applied, the way an overlong digit run wraps, instead of
// overflowing.
bool BlitPiece(wxDC& target, wxDC& sheet, const SpritePiece& piece, int64_t x, int64_t y);

// The same with a source position chosen by the object instead of the
// piece's own, for sheets that are addressed as grids of sprites.
bool BlitPiece(wxDC& target, wxDC& sheet, const SpritePiece& piece, int64_t x, int64_t y,
               int64_t sourceX, int64_t sourceY);
