#include <gtest/gtest.h>
#include <lua.hpp>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include "script/Watchdog.h"
#include "tests/TestSupport.h"

// The hook on its own, on a bare interpreter. The stopwatch is set forward
// (Start(t0) makes Time() read t0 at once) so that a stretch can be "long"
// without waiting for it; the real waits are in the command tests.

namespace
{
// An interpreter whose main thread is supervised by the watchdog.
class SupervisedState
{
public:
    SupervisedState() : L(luaL_newstate())
    {
        luaL_openlibs(L);
        lua_sethook(L, WatchdogHook, LUA_MASKCOUNT, kWatchdogInstructionCount);
    }
    ~SupervisedState() { lua_close(L); }

    // Runs chunk in protected mode, leaving its one result or its error on
    // the stack; returns the status.
    int Run(const char* chunk)
    {
        const int status = luaL_loadstring(L, chunk);
        return status != 0 ? status : lua_pcall(L, 0, 1, 0);
    }

    lua_State* const L;
};

// About a million instructions: a hundred hook calls.
constexpr char kBusyLoop[] = "local n = 0 for i = 1, 200000 do n = n + 1 end return n";

constexpr char kQuestion[] =
    "The generator script is taking a long time; it may be stuck in an infinite loop.\n"
    "Do you want to abort it?";

void ExpectTheQuestion(const ShownDialog& shown)
{
    EXPECT_EQ(shown.kind, "message");
    EXPECT_EQ(shown.message, kQuestion);
    EXPECT_EQ(shown.title, "Level Generator");
    EXPECT_EQ(shown.style, wxYES_NO | wxICON_QUESTION);
    EXPECT_EQ(shown.style, 0x40A);
}
} // namespace

TEST(Watchdog, StretchWithinTheLimitAsksNothing)
{
    ModalDialogRecorder recorder([](wxDialog*) { return wxID_YES; });
    SupervisedState state;
    // Far below the limit, yet far above what the loop needs.
    g_scriptStopwatch.Start(kWatchdogTimeLimitMs - 1300);
    ASSERT_EQ(state.Run(kBusyLoop), 0);
    EXPECT_EQ(lua_tointeger(state.L, -1), 200000);
    EXPECT_TRUE(recorder.shown.empty());
}

TEST(Watchdog, YesRaisesTheAbortMarker)
{
    long timeWhenAsked = -1;
    bool parentless = false;
    ModalDialogRecorder recorder([&](wxDialog* dialog) {
        timeWhenAsked = g_scriptStopwatch.Time();
        parentless = dialog->GetParent() == nullptr;
        return wxID_YES;
    });
    SupervisedState state;
    g_scriptStopwatch.Start(kWatchdogTimeLimitMs + 1);

    ASSERT_EQ(state.Run(kBusyLoop), LUA_ERRRUN);
    ASSERT_EQ(recorder.shown.size(), 1u);
    ExpectTheQuestion(recorder.shown[0]);
    EXPECT_TRUE(parentless);
    // The stopwatch was restarted before the question appeared.
    EXPECT_GE(timeWhenAsked, 0);
    EXPECT_LT(timeWhenAsked, kWatchdogTimeLimitMs);
    // The error value is a light userdata holding the null pointer.
    EXPECT_EQ(lua_type(state.L, -1), LUA_TLIGHTUSERDATA);
    EXPECT_EQ(lua_touserdata(state.L, -1), nullptr);
}

TEST(Watchdog, NoLetsTheScriptFinishUntouched)
{
    ModalDialogRecorder recorder([](wxDialog*) { return wxID_NO; });
    SupervisedState state;
    g_scriptStopwatch.Start(kWatchdogTimeLimitMs + 1);

    ASSERT_EQ(state.Run(kBusyLoop), 0);
    EXPECT_EQ(lua_tointeger(state.L, -1), 200000);
    // Asked once: the restart before the question began a new, short stretch.
    ASSERT_EQ(recorder.shown.size(), 1u);
    ExpectTheQuestion(recorder.shown[0]);
}

TEST(Watchdog, ScriptCanCatchTheAbortInItsOwnProtectedCall)
{
    ModalDialogRecorder recorder([](wxDialog*) { return wxID_YES; });
    SupervisedState state;
    g_scriptStopwatch.Start(kWatchdogTimeLimitMs + 1);

    ASSERT_EQ(state.Run("local ok, marker = pcall(function() while true do end end)\n"
                        "return tostring(ok) .. ' ' .. type(marker)"),
              0);
    EXPECT_STREQ(lua_tostring(state.L, -1), "false userdata");
    EXPECT_EQ(recorder.shown.size(), 1u);
}
