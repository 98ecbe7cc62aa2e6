#include "render/SpriteSheets.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/log.h>

#include "level/LevelGeometry.h"

bool LoadSpriteSheetFiles(wxBitmap& sheet0, wxBitmap& sheet1)
{
    // The toolkit would show a box of its own for each sheet that fails;
    // the caller tells the user once, in words that help.
    wxLogNull quiet;
    if (!sheet0.LoadFile(kSpriteSheet0File, wxBITMAP_TYPE_PNG))
        return false;
    if (!sheet1.LoadFile(kSpriteSheet1File, wxBITMAP_TYPE_PNG))
        return false;

    const wxColour key(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
    sheet0.SetMask(new wxMask(sheet0, key));
    sheet1.SetMask(new wxMask(sheet1, key));
    return true;
}
