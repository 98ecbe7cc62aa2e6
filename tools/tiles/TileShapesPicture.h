#pragma once

#include <wx/gdicmn.h>

class wxBitmap;
class wxImage;

// The picture of the tile shapes for the scripting guide: every cell value
// of the level data string, from 0 to 33, as the atlas draws it, enlarged,
// with its tile character and its value below it, in rows of eight. Value
// 33 ("0", an open cell) has no image and shows as an empty frame.
constexpr int kTileShapesPerRow = 8;
constexpr int kTileShapesScale = 3;
constexpr int kTileShapeValues = 34;

// Where the enlarged image of a cell value begins in the picture.
wxPoint TileShapeOrigin(int value);

// The atlas bitmap as an image in which the transparent pixels have the map
// background colour, as they show on the map; converting a bitmap with a
// mask gives them a colour of the toolkit's choosing.
wxImage AtlasImage(const wxBitmap& atlas);

// Draws the picture from atlas, the tile atlas as an image: 24 pixels wide,
// one 24 x 24 tile below the other. Throws when the atlas is too small.
wxImage DrawTileShapesPicture(const wxImage& atlas);
