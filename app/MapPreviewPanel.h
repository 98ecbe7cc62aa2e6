#pragma once

#include <wx/panel.h>

class wxBitmap;

// Shows the frame's map bitmap. The bitmap is composed elsewhere; a paint
// only copies the invalidated rectangles of it to the screen.
class MapPreviewPanel : public wxPanel
{
public:
    // bitmap is not owned and must outlive the panel.
    MapPreviewPanel(wxWindow* parent, const wxBitmap* bitmap);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    const wxBitmap* m_pBitmap;

    wxDECLARE_EVENT_TABLE();
};
