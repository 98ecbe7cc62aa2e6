#include <gtest/gtest.h>
#include <lua.hpp>

#include "script/Watchdog.h"
#include "tests/RecordingDisplay.h"

// The watchdog on its own, on a bare interpreter whose main thread it
// supervises, with a clock that moves only when the test says so.

namespace
{
class SupervisedState
{
public:
    explicit SupervisedState(ScriptClock& clock) : L(luaL_newstate()), watchdog(clock)
    {
        luaL_openlibs(L);
        watchdog.Attach(L);
        watchdog.SetDisplay(&display);
        watchdog.Supervise(L);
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
    RecordingDisplay display;
    Watchdog watchdog;
};

// How many virtual-machine instructions chunk executes, counted by a hook of
// the test's own that runs after every single one.
int InstructionsOf(const std::string& chunk)
{
    static int counted;
    counted = 0;
    lua_State* L = luaL_newstate();
    lua_sethook(L, [](lua_State*, lua_Debug*) { ++counted; }, LUA_MASKCOUNT, 1);
    luaL_loadstring(L, chunk.c_str());
    lua_pcall(L, 0, 0, 0);
    lua_close(L);
    return counted;
}

std::string LoopOf(int turns)
{
    return "for i = 1, " + std::to_string(turns) + " do end";
}

// Two instructions a turn: four hundred thousand, forty hook calls.
const std::string kBusyLoop = "local n = 0 for i = 1, 200000 do n = n + 1 end return n";
} // namespace

TEST(Watchdog, AsksOnlyOnceAStretchIsLongerThanTheLimit)
{
    const struct Case
    {
        long elapsedMs;
        int questions;
    } cases[] = {{0, 0}, {kWatchdogTimeLimitMs - 1, 0}, {7291, 0}, {7292, 1}, {60000, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.elapsedMs);
        FakeScriptClock clock;
        SupervisedState state(clock);
        clock.SetElapsed(c.elapsedMs);
        ASSERT_EQ(state.Run(kBusyLoop.c_str()), 0);
        EXPECT_EQ(state.display.questions, c.questions);
        // Every hook call read the clock; the run went on after No.
        EXPECT_EQ(clock.reads, 40);
        EXPECT_EQ(lua_tointeger(state.L, -1), 200000);
    }
}

TEST(Watchdog, HookRunsAfterEveryTenThousandInstructions)
{
    // A loop of t turns costs t plus a fixed few instructions: find the
    // number of turns that makes the chunk exactly 30000 instructions long.
    const int overhead = InstructionsOf(LoopOf(0));
    const int turns = 30000 - overhead;
    ASSERT_EQ(InstructionsOf(LoopOf(turns)), 30000);

    const struct Case
    {
        int turns;
        int hookCalls;
    } cases[] = {{turns - 1, 2}, {turns, 3}, {turns + 9999, 3}, {turns + 10000, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.turns);
        FakeScriptClock clock;
        SupervisedState state(clock);
        ASSERT_EQ(state.Run(LoopOf(c.turns).c_str()), 0);
        EXPECT_EQ(clock.reads, c.hookCalls);
    }
}

TEST(Watchdog, YesRaisesTheAbortMarkerAfterRestartingTheClock)
{
    FakeScriptClock clock;
    SupervisedState state(clock);
    int restartsWhenAsked = -1;
    state.display.answer = [&] {
        restartsWhenAsked = clock.restarts;
        return true;
    };
    clock.SetElapsed(kWatchdogTimeLimitMs + 1);

    ASSERT_EQ(state.Run(kBusyLoop.c_str()), LUA_ERRRUN);
    EXPECT_EQ(state.display.questions, 1);
    // The stretch restarted before the question, so that its time counts
    // towards the next one.
    EXPECT_EQ(restartsWhenAsked, 1);
    EXPECT_TRUE(state.watchdog.AbortPending());
    // The error value is a light userdata holding the null pointer.
    EXPECT_EQ(lua_type(state.L, -1), LUA_TLIGHTUSERDATA);
    EXPECT_EQ(lua_touserdata(state.L, -1), nullptr);
}

TEST(Watchdog, NoLetsTheScriptGoOnAndAsksAgainAfterAnotherLongStretch)
{
    // A second passes at every hook call: the first question comes at the
    // eighth call, and after No the next one eight calls later; forty calls
    // in all.
    FakeScriptClock clock(1000);
    SupervisedState state(clock);
    ASSERT_EQ(state.Run(kBusyLoop.c_str()), 0);
    EXPECT_EQ(lua_tointeger(state.L, -1), 200000);
    EXPECT_EQ(state.display.questions, 40 / 8);
    EXPECT_FALSE(state.watchdog.AbortPending());
}

TEST(Watchdog, ScriptCanCatchTheAbortInItsOwnProtectedCall)
{
    FakeScriptClock clock;
    SupervisedState state(clock);
    state.display.answer = [] { return true; };
    clock.SetElapsed(kWatchdogTimeLimitMs + 1);

    ASSERT_EQ(state.Run("local ok, marker = pcall(function() while true do end end)\n"
                        "for i = 1, 20000 do end\n"
                        "return tostring(ok) .. ' ' .. type(marker)"),
              0);
    EXPECT_STREQ(lua_tostring(state.L, -1), "false userdata");
    EXPECT_EQ(state.display.questions, 1);
    // The script went on past another hook call, so the abort is no longer
    // on its way out.
    EXPECT_FALSE(state.watchdog.AbortPending());
}
