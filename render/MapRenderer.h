#pragma once

#include <wx/bitmap.h>

#include "render/CellImageCache.h"

class LevelMap;
class TouchedCells;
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

    // Clears target to the map background colour (its background brush
    // becomes that colour), then composes map onto it in three layers:
    // every object in list order, then cell by cell in row order each tile
    // (with its transparent key) followed by the cell's overlay text centred
    // on the cell. Stops with false at the first object draw or tile blit
    // that fails.
    //
    // For speed, a cell that nothing has drawn into before its tile, and
    // whose text stays inside it, is copied whole from a cache of finished
    // cells: the pixels are the same as those of the steps above, which the
    // compositor follows for every other cell and whenever target's text
    // settings are ones the cache cannot reproduce.
    bool Render(const LevelMap& map, wxDC& target) const;

    const wxBitmap& GetTileAtlas() const { return m_bmpTileAtlas; }
    const wxBitmap& GetSpriteSheet(int sheetIndex) const;

private:
    bool DrawObjects(const LevelMap& map, wxDC& target, wxMemoryDC& sheet0, wxMemoryDC& sheet1) const;
    bool DrawCellsStepByStep(const LevelMap& map, wxDC& target, wxMemoryDC& atlas) const;
    bool DrawCellsFromCache(const LevelMap& map, wxDC& target, wxMemoryDC& atlas, TouchedCells& touched) const;
    bool DrawCellWithText(wxDC& target, wxMemoryDC& atlas, wxMemoryDC& page, int value, const wxString& text,
                          int x, int y, bool untouched, TouchedCells& touched) const;
    bool DrawTileAndText(wxDC& target, wxMemoryDC& atlas, int value, const wxString& text, const GlyphRun& run,
                         int x, int y, TouchedCells& touched) const;

    wxBitmap m_bmpTileAtlas;
    wxBitmap m_bmpObjects1;
    wxBitmap m_bmpObjects2;
    // Finished cells of earlier renders; drawing keeps it up to date.
    mutable CellImageCache m_CellImages;
};
