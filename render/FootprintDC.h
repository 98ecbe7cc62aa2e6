#pragma once

#include <wx/dc.h>

class TouchedCells;

// A device context that passes every call on to another one, unchanged,
// and marks the cells that each drawing call may have changed: the
// destination rectangle of a blit or bitmap, the whole map for anything
// else (a line, a text, a change of mapping), since no more than that is
// needed to tell which cells still hold only the background. The toolkit's
// own bounding box cannot tell: on GTK it leaves blits out.
class FootprintDC : public wxDC
{
public:
    // target and touched must outlive this.
    FootprintDC(wxDC& target, TouchedCells& touched);
};
