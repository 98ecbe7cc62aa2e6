#include "script/Watchdog.h"

#include <lua.hpp>

#include "script/ScriptClock.h"
#include "script/ScriptDisplay.h"

namespace
{
// The registry key under which an interpreter keeps its watchdog: the
// address of this variable, which no script can forge.
const char kWatchdogRegistryKey = 0;

// A question that cannot be asked has no answer: let the script go on. The
// display is C++, and no exception may unwind through the interpreter's
// frames, which are C.
bool UserWantsToAbort(ScriptDisplay* display) noexcept
{
    try
    {
        return display && display->ConfirmAbort();
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

Watchdog::Watchdog(ScriptClock& clock) : m_Clock(clock)
{
}

void Watchdog::Attach(lua_State* L)
{
    lua_pushlightuserdata(L, const_cast<char*>(&kWatchdogRegistryKey));
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void Watchdog::Supervise(lua_State* thread) const
{
    lua_sethook(thread, WatchdogHook, LUA_MASKCOUNT, kWatchdogInstructionCount);
}

void Watchdog::Restart()
{
    // A new stretch means the script yielded or has yet to start, so no
    // abort raised before it can still be on its way out.
    m_AbortPending = false;
    m_Clock.Restart();
}

void Watchdog::Check(lua_State* L)
{
    // Still running, so an abort raised earlier was caught by the script.
    m_AbortPending = false;
    if (m_Clock.ElapsedMs() <= kWatchdogTimeLimitMs)
        return;

    // Restart first, so that the time the question stays open counts towards
    // the next stretch.
    m_Clock.Restart();
    if (!UserWantsToAbort(m_pDisplay))
        return;

    // Every C++ object is gone by now: the error unwinds with longjmp.
    m_AbortPending = true;
    lua_pushlightuserdata(L, nullptr);
    lua_error(L);
}

void WatchdogHook(lua_State* L, lua_Debug*)
{
    // Lua guarantees a hook some stack space, so the lookup needs no check.
    lua_pushlightuserdata(L, const_cast<char*>(&kWatchdogRegistryKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* watchdog = static_cast<Watchdog*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (watchdog)
        watchdog->Check(L);
}
