#include "render/MapRenderer.h"

#include <unordered_map>

#include <wx/dcmemory.h>

#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "render/SpriteSheets.h"
#include "render/TileAtlas.h"

namespace
{
// On GTK every text measurement lays the text out anew, and a map holds
// hundreds of copies of a few one-character texts. A text's size depends
// only on the text and the target's font, which stays the same while the
// cells are drawn, so each distinct text is measured once per render.
using TextExtents = std::unordered_map<wxString, wxSize>;

wxSize MeasureOnce(wxDC& target, const wxString& text, TextExtents& extents)
{
    auto known = extents.find(text);
    if (known == extents.end())
        known = extents.emplace(text, target.GetTextExtent(text)).first;
    return known->second;
}

void DrawCentredText(wxDC& target, const wxString& text, int x, int y, TextExtents& extents)
{
    // An empty text leaves no mark, so the border's texts cost nothing.
    if (text.empty())
        return;
    const wxSize extent = MeasureOnce(target, text, extents);
    target.DrawText(text, x + kCellSize / 2 - extent.x / 2, y + kCellSize / 2 - extent.y / 2);
}
} // namespace

bool MapRenderer::BuildTileAtlas()
{
    return SynthesiseTileAtlas(m_bmpTileAtlas);
}

bool MapRenderer::LoadSpriteSheets()
{
    return LoadSpriteSheetFiles(m_bmpObjects1, m_bmpObjects2);
}

const wxBitmap& MapRenderer::GetSpriteSheet(int sheetIndex) const
{
    return sheetIndex == 0 ? m_bmpObjects1 : m_bmpObjects2;
}

bool MapRenderer::Render(const LevelMap& map, wxDC& target) const
{
    wxMemoryDC atlas;
    atlas.SelectObjectAsSource(m_bmpTileAtlas);
    wxMemoryDC sheet0;
    sheet0.SelectObjectAsSource(m_bmpObjects1);
    wxMemoryDC sheet1;
    sheet1.SelectObjectAsSource(m_bmpObjects2);
    return DrawObjects(map, target, sheet0, sheet1) && DrawCells(map, target, atlas);
}

// An object whose sheet failed to load draws nothing: blitting from an empty
// bitmap would raise a toolkit assertion, and the rest of the map can still
// be shown.
bool MapRenderer::DrawObjects(const LevelMap& map, wxDC& target, wxMemoryDC& sheet0, wxMemoryDC& sheet1) const
{
    for (const auto& object : map.GetObjects())
    {
        const int sheetIndex = object->GetSheetIndex();
        if (!GetSpriteSheet(sheetIndex).IsOk())
            continue;
        if (!object->Draw(target, sheetIndex == 0 ? sheet0 : sheet1))
            return false;
    }
    return true;
}

// Row by row, so that a tile drawn later can cover text that reaches into
// its cell from an earlier one.
bool MapRenderer::DrawCells(const LevelMap& map, wxDC& target, wxMemoryDC& atlas) const
{
    // Without an atlas every tile blit would fail (and assert): stop where
    // the first one would.
    const bool atlasReady = m_bmpTileAtlas.IsOk();
    TextExtents extents;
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
            DrawCentredText(target, map.GetOverlayText(column, row), x, y, extents);
        }
    }
    return true;
}
