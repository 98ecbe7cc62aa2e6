// Starts the toolkit once for the whole suite, so that tests can create
// windows and bitmaps, then runs every test.
#include <gtest/gtest.h>
#include <wx/debug.h>

#include "tests/ToolkitSession.h"

void TestAssertHandler(const wxString& file, int line, const wxString& func,
                       const wxString& cond, const wxString& msg);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    ToolkitSession toolkit(argc, argv);
    if (!toolkit.IsRunning())
        return 1;
    wxSetAssertHandler(TestAssertHandler);
    return RUN_ALL_TESTS();
}
