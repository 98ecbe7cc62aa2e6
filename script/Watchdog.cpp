#include "script/Watchdog.h"

#include <lua.hpp>
#include <wx/msgdlg.h>

wxStopWatch g_scriptStopwatch;

namespace
{
// Shows the question and tells whether the user wants the script stopped.
// Kept apart from the hook so that every toolkit object is gone before the
// hook raises its Lua error, which unwinds with longjmp and would skip C++
// destructors; for the same reason no C++ exception may leave it.
bool UserWantsToAbort() noexcept
{
    try
    {
        return wxMessageBox("The generator script is taking a long time; it may be stuck in an infinite loop.\n"
                            "Do you want to abort it?",
                            "Level Generator", wxYES_NO | wxICON_QUESTION, nullptr)
               == wxYES;
    }
    catch (...)
    {
        // A question that could not be asked has no answer: let the script go on.
        return false;
    }
}
} // namespace

void WatchdogHook(lua_State* L, lua_Debug*)
{
    if (g_scriptStopwatch.Time() <= kWatchdogTimeLimitMs)
        return;

    // Restart first, so that the time the question stays open counts towards
    // the next stretch.
    g_scriptStopwatch.Start(0);
    if (!UserWantsToAbort())
        return;

    lua_pushlightuserdata(L, nullptr);
    lua_error(L);
}
