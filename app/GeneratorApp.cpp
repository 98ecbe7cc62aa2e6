#include "app/GeneratorApp.h"

#include <cstdlib>
#include <ctime>

#include <wx/image.h>

#include "app/MainFrame.h"

bool GeneratorApp::OnInit()
{
    // Lua's math.random draws from rand(): seed it so that every start of
    // the program generates different levels.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // The frame loads its PNG sprite sheets while it is constructed.
    wxImage::AddHandler(new wxPNGHandler);

    MainFrame* frame = new MainFrame("Vellmora Level Generator", wxDefaultPosition, wxDefaultSize);
    frame->Show(true);
    SetTopWindow(frame);
    frame->ReportMissingFiles();
    return true;
}
