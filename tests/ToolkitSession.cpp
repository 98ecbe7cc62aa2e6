#include "tests/ToolkitSession.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
class SessionApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxImage::AddHandler(new wxPNGHandler);
        return true;
    }
};
} // namespace

ToolkitSession::ToolkitSession(int& argc, char** argv)
{
    wxApp::SetInstance(new SessionApp);
    m_running = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    if (!m_running)
    {
        std::fputs("cannot start the toolkit: run under a display (xvfb-run -a)\n", stderr);
        return;
    }
    // Messages that the toolkit logs (an image that failed to load, say) go
    // to stderr instead of a modal box that no one would close.
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

ToolkitSession::~ToolkitSession()
{
    if (!m_running)
        return;
    wxTheApp->OnExit();
    wxEntryCleanup();
}
