/*
 * Draws the map preview by copying from a bitmap the frame composes. The panel is created at the
 * bitmap's size, and each paint copies only the invalidated rectangles, so repainting part of the
 * panel costs only that part of a blit.
 */
#include "app/MapPreviewPanel.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/region.h>

wxBEGIN_EVENT_TABLE(MapPreviewPanel, wxPanel)
    EVT_PAINT(MapPreviewPanel::OnPaint)
    EVT_ERASE_BACKGROUND(MapPreviewPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

MapPreviewPanel::MapPreviewPanel(wxWindow* parent, const wxBitmap* bitmap)
    : m_pBitmap(bitmap)
{
    // The size is read from the bitmap once, here, so every point of the panel has a pixel to
    // copy.
    Create(parent, wxID_ANY, wxDefaultPosition, bitmap->GetSize(),
           wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
}

void MapPreviewPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC target(this);
    wxMemoryDC source;
    source.SelectObjectAsSource(*m_pBitmap);
    for (wxRegionIterator rect(GetUpdateRegion()); rect; ++rect)
    {
        // Source and target use the same coordinates because the panel and the bitmap share their
        // origin.
        target.Blit(rect.GetX(), rect.GetY(), rect.GetW(), rect.GetH(),
                    &source, rect.GetX(), rect.GetY(), wxCOPY, false);
    }
}

// The bitmap covers the whole panel, so erasing first would only flash the
// background colour before the blit.
void MapPreviewPanel::OnEraseBackground(wxEraseEvent&)
{
}
