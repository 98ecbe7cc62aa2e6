// Starts the toolkit once for the whole suite, so that tests can create
// windows and bitmaps, then runs every test.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

void TestAssertHandler(const wxString& file, int line, const wxString& func,
                       const wxString& cond, const wxString& msg);

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxImage::AddHandler(new wxPNGHandler);
        return true;
    }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "cannot start the toolkit: run the tests under a display (xvfb-run -a)\n");
        return 1;
    }
    wxSetAssertHandler(TestAssertHandler);
    // Messages that the toolkit logs (an image that failed to load, say) go
    // to stderr instead of a modal box that no one would close.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int status = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
