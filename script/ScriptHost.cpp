#include "script/ScriptHost.h"

#include <cstdio>

#include <lua.hpp>

#include "script/ScriptBindings.h"
#include "script/ScriptDisplay.h"

namespace
{
// Defines errorcatch: the error value as text, a line feed, then the stack
// traceback of thread t, or of the calling thread when t is not given. Lua
// drops the line feed right after an opening long bracket, so the string
// between [[ and ]] is a single line feed. It is Lua source rather than a C
// function so that a script sees, and may replace, an ordinary Lua function;
// the assertion pins its text, since scripts' error reports depend on it.
constexpr char kErrorCatcherChunk[] =
    "errorcatch = function(e,t) return tostring(e) .. [[\n\n]] .. "
    "((t and debug.traceback(t)) or debug.traceback()) end";
static_assert(sizeof kErrorCatcherChunk - 1 == 112, "the error catcher chunk is 112 bytes long");
constexpr char kErrorCatcherName[] = "error catcher";

constexpr char kWorkerRegistryKey[] = "m_pWorkerThread";
constexpr char kAbortedText[] = "Script aborted";
// Lua's own wording for a failed allocation.
constexpr char kNoMemoryMessage[] = "not enough memory";

const char* LoadStatusPrefix(int status)
{
    switch (status)
    {
    case LUA_ERRSYNTAX:
        return "Syntax error during load:\n";
    case LUA_ERRMEM:
        return "Memory error during load:\n";
    case LUA_ERRFILE:
        return "File error during load:\n";
    default:
        return "Unknown error during load:\n";
    }
}

const char* RunStatusPrefix(int status)
{
    switch (status)
    {
    case LUA_ERRRUN:
        return "Runtime error:\n";
    case LUA_ERRMEM:
        return "Memory error:\n";
    case LUA_ERRERR:
        return "Error handling error:\n";
    default:
        return "Unknown error:\n";
    }
}

StopwatchClock& RealClock()
{
    static StopwatchClock clock;
    return clock;
}
} // namespace

ScriptHost::ScriptHost() : ScriptHost(RealClock())
{
}

ScriptHost::ScriptHost(ScriptClock& clock)
    : m_pMainState(luaL_newstate()), m_pWorkerThread(nullptr), m_Watchdog(clock)
{
    // Without memory for an interpreter there is nothing more to create;
    // Load reports the failure.
    if (!m_pMainState)
        return;
    m_pWorkerThread = lua_newthread(m_pMainState);
    lua_setfield(m_pMainState, LUA_REGISTRYINDEX, kWorkerRegistryKey);
}

ScriptHost::~ScriptHost()
{
    if (m_pMainState)
        lua_close(m_pMainState);
}

bool ScriptHost::Load(const char* path, ScriptDisplay* display)
{
    if (!m_pMainState)
    {
        SetError(LoadStatusPrefix(LUA_ERRMEM), kNoMemoryMessage);
        return false;
    }
    lua_settop(m_pMainState, 0);
    lua_settop(m_pWorkerThread, 0);

    if (!CheckLoadStatus(m_pMainState, luaL_loadbuffer(m_pMainState, kErrorCatcherChunk,
                                                       sizeof kErrorCatcherChunk - 1, kErrorCatcherName))
        || !CheckRunStatus(m_pMainState, lua_pcall(m_pMainState, 0, 0, 0)))
        return false;

    PrepareEnvironment(display);

    // The main chunk's message handler, errorcatch as it is now, stays at
    // index 1: a script that replaces errorcatch changes only the reports of
    // errors in generate.
    lua_getglobal(m_pMainState, "errorcatch");
    if (!CheckLoadStatus(m_pMainState, luaL_loadfile(m_pMainState, path)))
        return false;

    // A main chunk that never ends would keep the command from ending, so
    // the watchdog supervises it as it does generate. Coroutines that the
    // main chunk creates inherit the hook.
    m_Watchdog.Attach(m_pMainState, display);
    m_Watchdog.Restart();
    m_Watchdog.Supervise(m_pMainState);
    const int status = lua_pcall(m_pMainState, 0, 0, 1);
    if (status != 0 && RecordAbortIfPending())
        return false;
    return CheckRunStatus(m_pMainState, status);
}

void ScriptHost::PrepareEnvironment(ScriptDisplay* display)
{
    luaL_openlibs(m_pMainState);
    RegisterScriptBindings(m_pMainState, display);
    lua_settop(m_pMainState, 0);

    // All numbers share one metatable: with math as its __index, x:floor()
    // calls math.floor(x).
    lua_pushnumber(m_pMainState, 0);
    lua_createtable(m_pMainState, 0, 1);
    lua_getglobal(m_pMainState, "math");
    lua_setfield(m_pMainState, -2, "__index");
    lua_setmetatable(m_pMainState, -2);
    lua_pop(m_pMainState, 1);
}

void ScriptHost::SetFeedbackSpeed(int speed)
{
    if (!m_pMainState)
        return;
    lua_pushinteger(m_pMainState, speed);
    lua_setglobal(m_pMainState, "FEEDBACK_SPEED");
}

bool ScriptHost::Run(ScriptDisplay* display)
{
    if (!m_pMainState)
    {
        SetError(RunStatusPrefix(LUA_ERRMEM), kNoMemoryMessage);
        return false;
    }
    m_Watchdog.Attach(m_pMainState, display);
    m_Watchdog.Restart();
    // Hooks belong to a thread: the worker needs its own. Coroutines that the
    // script creates inside it inherit it.
    m_Watchdog.Supervise(m_pWorkerThread);
    lua_settop(m_pWorkerThread, 0);
    lua_getglobal(m_pMainState, "generate");
    lua_xmove(m_pMainState, m_pWorkerThread, 1);

    int status = lua_resume(m_pWorkerThread, 0);
    while (status == LUA_YIELD)
    {
        m_Watchdog.Restart();
        ApplyTopIfString(display);
        lua_settop(m_pWorkerThread, 0);
        status = lua_resume(m_pWorkerThread, 0);
    }
    if (status == 0)
    {
        ApplyTopIfString(display);
        return true;
    }
    if (RecordAbortIfPending() || RecordAbortIfMarked(m_pWorkerThread))
        return false;
    return ReportRunError(status);
}

// Shows the last value that the worker yielded or returned, if it is a
// string; numbers are not converted. The value stays on the worker's stack
// while it is shown, which keeps its bytes alive. Whether the display could
// let its events run changes nothing for the script, so the result is not
// looked at.
void ScriptHost::ApplyTopIfString(ScriptDisplay* display)
{
    // Without values there is no top to look at: index -1 of an empty stack
    // would read below the thread's current frame.
    if (lua_gettop(m_pWorkerThread) > 0 && lua_type(m_pWorkerThread, -1) == LUA_TSTRING)
        display->ApplyLevelData(lua_tostring(m_pWorkerThread, -1));
}

// Turns an error raised in the worker into a report through errorcatch,
// looked up now, so that a script may have replaced it. A coroutine's stack
// is not unwound on an error, so the traceback shows the worker as the error
// left it.
bool ScriptHost::ReportRunError(int status)
{
    lua_getglobal(m_pMainState, "errorcatch");
    // The dead worker's frame is full up to its error value: make room for
    // the copy.
    lua_checkstack(m_pWorkerThread, 1);
    lua_pushvalue(m_pWorkerThread, -1);
    lua_xmove(m_pWorkerThread, m_pMainState, 1);
    lua_getfield(m_pMainState, LUA_REGISTRYINDEX, kWorkerRegistryKey);
    if (lua_pcall(m_pMainState, 2, 1, 0) == 0)
    {
        lua_pop(m_pWorkerThread, 1);
        lua_xmove(m_pMainState, m_pWorkerThread, 1);
    }
    else
    {
        // The watchdog supervises errorcatch too: a replaced one that runs
        // away can be aborted like generate.
        const bool aborted = RecordAbortIfPending();
        lua_pop(m_pMainState, 1);
        if (aborted)
            return false;
        status = LUA_ERRERR;
    }
    return CheckRunStatus(m_pWorkerThread, status);
}

// The watchdog raised an abort that the script did not catch. The flag, not
// the error value, tells: a message handler may have turned the marker into
// a report before the call returned.
bool ScriptHost::RecordAbortIfPending()
{
    if (!m_Watchdog.AbortPending())
        return false;
    SetError(kAbortedText, "");
    return true;
}

// Any light userdata raised as an error in generate counts as the watchdog's
// abort marker, whoever raised it.
bool ScriptHost::RecordAbortIfMarked(lua_State* L)
{
    if (lua_type(L, -1) != LUA_TLIGHTUSERDATA)
        return false;
    SetError(kAbortedText, "");
    return true;
}

bool ScriptHost::CheckLoadStatus(lua_State* L, int status)
{
    return CheckStatus(L, status, LoadStatusPrefix(status));
}

bool ScriptHost::CheckRunStatus(lua_State* L, int status)
{
    return CheckStatus(L, status, RunStatusPrefix(status));
}

bool ScriptHost::CheckStatus(lua_State* L, int status, const char* prefix)
{
    if (status == 0)
        return true;
    if (const char* message = lua_tostring(L, -1))
    {
        SetError(prefix, message);
        return false;
    }
    // A table, nil or other value without a string form still needs a report.
    char description[64];
    std::snprintf(description, sizeof description, "(error object is a %s value)", lua_typename(L, lua_type(L, -1)));
    SetError(prefix, description);
    return false;
}

// One wide character per byte. Lua's messages carry raw bytes of the
// script's source and file names, whose encoding is unknown; bytes from 0x80
// up become the Latin-1 character of the same code.
void ScriptHost::SetError(const char* prefix, const char* message)
{
    m_pErrorText.clear();
    for (const char* text : {prefix, message})
        for (; *text != '\0'; ++text)
            m_pErrorText.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*text)));
}
