#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "level/LevelObject.h"

class wxDC;

// The level that the preview shows: the tile grid, the overlay text of
// every cell, the placed objects, and the bitmaps they are drawn from.
class LevelMap
{
public:
    LevelMap();
    LevelMap(const LevelMap&) = delete;
    LevelMap& operator=(const LevelMap&) = delete;

    // Rewrites every interior overlay text from text, one byte per cell,
    // column by column; cells after the text's end get a space.
    void SetOverlayText(const char* text);

    // Replaces the object list and as much of the tile grid as the level
    // data string describes; malformed data is read as far as it makes sense.
    void ParseLevelData(const char* levelData);

    // Synthesises the 33 tile images; false when memory ran out.
    bool BuildTileAtlas();

    // Loads objects1.png and objects2.png from the working directory and
    // keys their background colour out; true when both loaded.
    bool LoadSpriteSheets();

    // Draws objects, tiles and overlay texts onto target; false as soon as
    // an object draw or a tile blit fails.
    bool Render(wxDC& target) const;

    int32_t GetTile(int column, int row) const;
    const wxString& GetOverlayText(int column, int row) const;
    const std::vector<std::unique_ptr<LevelObject>>& GetObjects() const { return m_vObjects; }
    const wxBitmap& GetTileAtlas() const { return m_bmpTileAtlas; }
    const wxBitmap& GetSpriteSheet(int sheetIndex) const;

private:
    // Lets tests place objects of their own kinds, which no level data
    // record creates; the program itself fills the list only by parsing.
    friend class LevelMapTestAccess;

    std::vector<int32_t> m_pTiles;
    std::vector<wxString> m_pOverlay;
    wxBitmap m_bmpTileAtlas;
    wxBitmap m_bmpObjects1;
    wxBitmap m_bmpObjects2;
    // Declared last so that the objects go first when the map is destroyed.
    std::vector<std::unique_ptr<LevelObject>> m_vObjects;
};
