#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "level/LevelObject.h"

// The level that the preview shows: the tile grid, the overlay text of
// every cell and the placed objects. Plain data with its parser: whoever
// draws it owns the bitmaps.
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

    int32_t GetTile(int column, int row) const;
    const wxString& GetOverlayText(int column, int row) const;
    const std::vector<std::unique_ptr<LevelObject>>& GetObjects() const { return m_vObjects; }

private:
    // Lets tests place objects of their own kinds, which no level data
    // record creates; the program itself fills the list only by parsing.
    friend class LevelMapTestAccess;

    std::vector<int32_t> m_pTiles;
    std::vector<wxString> m_pOverlay;
    // Declared last so that the objects go first when the map is destroyed.
    std::vector<std::unique_ptr<LevelObject>> m_vObjects;
};
