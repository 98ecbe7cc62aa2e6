#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <wx/app.h>

#include "app/GeneratorApp.h"
#include "app/ScriptChecker.h"

wxIMPLEMENT_APP_NO_MAIN(GeneratorApp);

namespace
{
const char* const kNoDisplayHelp =
    "Vellmora Level Generator needs a graphical display, and none was found.\n"
    "Run it from a desktop session, or under a virtual display:\n"
    "    xvfb-run -a build/vellmora\n";

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}
} // namespace

int main(int argc, char** argv)
{
    // Checking a script needs neither a window nor a display.
    if (argc >= 2 && std::strcmp(argv[1], "--check") == 0)
        return RunScriptCheck(argc, argv);
    if (!HasDisplay())
    {
        std::fputs(kNoDisplayHelp, stderr);
        return EXIT_FAILURE;
    }
    const int status = wxEntry(argc, argv);
    // The toolkit returns -1 when it cannot even start, for example when the
    // display named in DISPLAY cannot be opened.
    if (status == -1)
        std::fputs(kNoDisplayHelp, stderr);
    return status;
}
