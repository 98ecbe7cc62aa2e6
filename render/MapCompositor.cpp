#include "render/MapCompositor.h"

#include <wx/dcmemory.h>

#include "level/LevelGeometry.h"
#include "level/LevelMap.h"

namespace
{
// An object whose sheet failed to load draws nothing: blitting from an empty
// bitmap would raise a toolkit assertion, and the rest of the map can still
// be shown.
bool DrawObjects(const LevelMap& map, wxDC& target, wxMemoryDC* sheets[2])
{
    for (const auto& object : map.GetObjects())
    {
        const int sheetIndex = object->GetSheetIndex();
        if (!map.GetSpriteSheet(sheetIndex).IsOk())
            continue;
        if (!object->Draw(target, *sheets[sheetIndex]))
            return false;
    }
    return true;
}

void DrawCentredText(wxDC& target, const wxString& text, int x, int y)
{
    const wxSize extent = target.GetTextExtent(text);
    target.DrawText(text, x + kCellSize / 2 - extent.x / 2, y + kCellSize / 2 - extent.y / 2);
}

// Row by row, so that a tile drawn later can cover text that reaches into
// its cell from an earlier one.
bool DrawCells(const LevelMap& map, wxDC& target, wxMemoryDC& atlas)
{
    // Without an atlas every tile blit would fail (and assert): stop where
    // the first one would.
    const bool atlasReady = map.GetTileAtlas().IsOk();
    for (int row = 0; row < kGridRows; ++row)
    {
        const int y = row * kCellSize;
        for (int column = 0; column < kGridColumns; ++column)
        {
            const int x = column * kCellSize;
            const int value = map.GetTile(column, row);
            if (value < kEmptyCell
                && (!atlasReady || !target.Blit(x, y, kCellSize, kCellSize, &atlas, 0, value * kCellSize, wxCOPY, true)))
                return false;
            DrawCentredText(target, map.GetOverlayText(column, row), x, y);
        }
    }
    return true;
}
} // namespace

bool ComposeMap(const LevelMap& map, wxDC& target)
{
    wxMemoryDC atlas;
    atlas.SelectObjectAsSource(map.GetTileAtlas());
    wxMemoryDC sheet0;
    sheet0.SelectObjectAsSource(map.GetSpriteSheet(0));
    wxMemoryDC sheet1;
    sheet1.SelectObjectAsSource(map.GetSpriteSheet(1));
    wxMemoryDC* sheets[2] = {&sheet0, &sheet1};

    return DrawObjects(map, target, sheets) && DrawCells(map, target, atlas);
}
