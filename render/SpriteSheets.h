#pragma once

class wxBitmap;

// The sprite sheets lie in the working directory, beside lua/.
constexpr const char* kSpriteSheet0File = "objects1.png";
constexpr const char* kSpriteSheet1File = "objects2.png";

// Loads both sheets and keys the map background colour out of them. The
// second sheet is read only when the first loaded, and neither gets a mask
// unless both loaded. Returns true when both loaded.
bool LoadSpriteSheetFiles(wxBitmap& sheet0, wxBitmap& sheet1);
