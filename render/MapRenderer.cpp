#include "render/MapRenderer.h"

#include <unordered_map>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "render/FootprintDC.h"
#include "render/SpriteSheets.h"
#include "render/TileAtlas.h"
#include "render/TouchedCells.h"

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
    target.DrawText(text, CentredTextOrigin(wxPoint(x, y), MeasureOnce(target, text, extents)));
}

bool BlitTile(wxDC& target, int x, int y, wxMemoryDC& atlas, int value, bool useMask)
{
    return target.Blit(x, y, kCellSize, kCellSize, &atlas, 0, value * kCellSize, wxCOPY, useMask);
}

// What a text that reaches out of its cell covers of the cells around it.
void MarkInkOutsideCell(TouchedCells& touched, const GlyphRun& run, int x, int y)
{
    if (!run.bounded)
    {
        touched.MarkAll();
        return;
    }
    touched.Mark(x + run.ink.GetLeft(), y + run.ink.GetTop(), x + run.ink.GetRight(), y + run.ink.GetBottom());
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
    target.SetBackground(wxBrush(wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue), wxBRUSHSTYLE_SOLID));
    target.Clear();

    wxMemoryDC atlas;
    atlas.SelectObjectAsSource(m_bmpTileAtlas);
    wxMemoryDC sheet0;
    sheet0.SelectObjectAsSource(m_bmpObjects1);
    wxMemoryDC sheet1;
    sheet1.SelectObjectAsSource(m_bmpObjects2);

    // Objects are drawn through a footprint so that the cells they reach are
    // known; settings they change reach target as they would directly.
    TouchedCells touched;
    {
        FootprintDC footprint(target, touched);
        if (!DrawObjects(map, footprint, sheet0, sheet1))
            return false;
    }
    // Without an atlas every tile blit fails: the steps show where.
    if (!m_bmpTileAtlas.IsOk() || !m_CellImages.Prepare(target))
        return DrawCellsStepByStep(map, target, atlas);
    return DrawCellsFromCache(map, target, atlas, touched);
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
bool MapRenderer::DrawCellsStepByStep(const LevelMap& map, wxDC& target, wxMemoryDC& atlas) const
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
            if (value < kEmptyCell && (!atlasReady || !BlitTile(target, x, y, atlas, value, true)))
                return false;
            DrawCentredText(target, map.GetOverlayText(column, row), x, y, extents);
        }
    }
    return true;
}

// The same steps in the same order, but an untouched cell is copied whole,
// without its mask: it holds only the background, which is also the colour
// of a tile's transparent pixels. A text that leaves no ink (a blank in a
// transparent background mode) is not drawn at all.
bool MapRenderer::DrawCellsFromCache(const LevelMap& map, wxDC& target, wxMemoryDC& atlas,
                                     TouchedCells& touched) const
{
    wxMemoryDC page(m_CellImages.Page());
    for (int row = 0; row < kGridRows; ++row)
    {
        const int y = row * kCellSize;
        for (int column = 0; column < kGridColumns; ++column)
        {
            const int x = column * kCellSize;
            const int value = map.GetTile(column, row);
            const wxString& text = map.GetOverlayText(column, row);
            const bool untouched = !touched.IsTouched(column, row);
            const bool drawn = text.empty()
                                   ? value >= kEmptyCell || BlitTile(target, x, y, atlas, value, !untouched)
                                   : DrawCellWithText(target, atlas, page, value, text, x, y, untouched, touched);
            if (!drawn)
                return false;
        }
    }
    return true;
}

bool MapRenderer::DrawCellWithText(wxDC& target, wxMemoryDC& atlas, wxMemoryDC& page, int value,
                                   const wxString& text, int x, int y, bool untouched, TouchedCells& touched) const
{
    int slot = untouched ? m_CellImages.Find(value, text) : CellImageCache::kUnknown;
    if (slot == CellImageCache::kUnknown)
    {
        const GlyphRun& run = m_CellImages.Measure(target, text);
        if (!run.HasInk())
        {
            m_CellImages.RememberTileOnly(value, text);
            slot = CellImageCache::kTileOnly;
        }
        else if (untouched && run.StaysInCell())
            slot = m_CellImages.AddCell(page, atlas, value, text, run);
        else
            return DrawTileAndText(target, atlas, value, text, run, x, y, touched);
    }
    if (slot == CellImageCache::kTileOnly)
        return value >= kEmptyCell || BlitTile(target, x, y, atlas, value, !untouched);
    const wxPoint cell = CellImageCache::SlotOrigin(slot);
    return target.Blit(x, y, kCellSize, kCellSize, &page, cell.x, cell.y, wxCOPY, false);
}

// The steps themselves, for a cell that something has drawn into or whose
// text reaches out of it. A one-line text goes straight to the graphics
// context, which is what the device context would do with it after
// measuring it once more for its bounding box; the device context breaks a
// text with line feeds into lines of its own.
bool MapRenderer::DrawTileAndText(wxDC& target, wxMemoryDC& atlas, int value, const wxString& text,
                                  const GlyphRun& run, int x, int y, TouchedCells& touched) const
{
    if (value < kEmptyCell && !BlitTile(target, x, y, atlas, value, true))
        return false;
    const wxPoint origin = CentredTextOrigin(wxPoint(x, y), run.extent);
    wxGraphicsContext* const context = target.GetGraphicsContext();
    if (context && text.find('\n') == wxString::npos)
        context->DrawText(text, origin.x, origin.y);
    else
        target.DrawText(text, origin);
    if (!run.StaysInCell())
        MarkInkOutsideCell(touched, run, x, y);
    return true;
}
