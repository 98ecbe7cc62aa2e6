#pragma once

#include <wx/bitmap.h>

class LevelMap;
class wxDC;
class wxMemoryDC;

// Draws a level map: owns the synthesised tile atlas and the two sprite
// sheets, and composes objects, tiles and overlay texts from them.
class MapRenderer
{
public:
    // Synthesises the 33 tile images; false when memory ran out.
    bool BuildTileAtlas();

    // Loads objects1.png and objects2.png from the working directory and
    // keys their background colour out; true when both loaded.
    bool LoadSpriteSheets();

    // Composes map onto target in three layers: every object in list order,
    // then cell by cell in row order each tile (with its transparent key)
    // followed by the cell's overlay text centred on the cell. Stops with
    // false at the first object draw or tile blit that fails.
    bool Render(const LevelMap& map, wxDC& target) const;

    const wxBitmap& GetTileAtlas() const { return m_bmpTileAtlas; }
    const wxBitmap& GetSpriteSheet(int sheetIndex) const;

private:
    bool DrawObjects(const LevelMap& map, wxDC& target, wxMemoryDC& sheet0, wxMemoryDC& sheet1) const;
    bool DrawCells(const LevelMap& map, wxDC& target, wxMemoryDC& atlas) const;

    wxBitmap m_bmpTileAtlas;
    wxBitmap m_bmpObjects1;
    wxBitmap m_bmpObjects2;
};
