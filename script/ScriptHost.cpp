#include "script/ScriptHost.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <lua.hpp>

#include "script/ScriptAllocator.h"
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
// Where the protected step that loads the script file leaves its result.
constexpr char kLoadedChunkRegistryKey[] = "loaded script chunk";
// The names that the host looks up outside a protected call, kept alive from
// the registry: looking up a string that exists allocates nothing, so those
// lookups cannot run out of memory where no error can be caught.
constexpr char kKeptNamesRegistryKey[] = "names the host looks up";
constexpr const char* kKeptNames[] = {"errorcatch", kWorkerRegistryKey, kLoadedChunkRegistryKey};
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

MonotonicClock& RealClock()
{
    static MonotonicClock clock;
    return clock;
}

// The string form of the value at index of L, as lua_tostring gives it, but
// without converting a number in place, which would allocate where no error
// can be caught. A value without a string form is described instead.
std::string TextOf(lua_State* L, int index)
{
    char buffer[64];
    switch (lua_type(L, index))
    {
    case LUA_TSTRING:
        return std::string(lua_tostring(L, index));
    case LUA_TNUMBER:
        std::snprintf(buffer, sizeof buffer, LUA_NUMBER_FMT, lua_tonumber(L, index));
        return buffer;
    default:
        std::snprintf(buffer, sizeof buffer, "(error object is a %s value)", lua_typename(L, lua_type(L, index)));
        return buffer;
    }
}

// The steps below run inside lua_cpcall, so that running out of memory in
// them becomes an error status instead of Lua's panic, which would end the
// program. What a step leaves for its caller it stores in the registry.

int CreateWorker(lua_State* L)
{
    auto** worker = static_cast<lua_State**>(lua_touserdata(L, 1));
    *worker = lua_newthread(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kWorkerRegistryKey);
    lua_createtable(L, sizeof kKeptNames / sizeof kKeptNames[0], 0);
    for (int i = 0; i < static_cast<int>(sizeof kKeptNames / sizeof kKeptNames[0]); ++i)
    {
        lua_pushstring(L, kKeptNames[i]);
        lua_rawseti(L, -2, i + 1);
    }
    lua_setfield(L, LUA_REGISTRYINDEX, kKeptNamesRegistryKey);
    return 0;
}

struct EnvironmentSetup
{
    ScriptDisplay* display;
    Watchdog* watchdog;
};

// Defines errorcatch, before the libraries are there. Loading reports its
// status rather than raising it, so it is handed back through the context.
int DefineErrorCatcher(lua_State* L)
{
    int* status = static_cast<int*>(lua_touserdata(L, 1));
    *status = luaL_loadbuffer(L, kErrorCatcherChunk, sizeof kErrorCatcherChunk - 1, kErrorCatcherName);
    if (*status == 0)
        lua_call(L, 0, 0);
    return 0;
}

// Opens the standard libraries, registers the bindings, and gives every
// number a metatable whose __index is math, so that x:floor() calls
// math.floor(x).
int PrepareEnvironment(lua_State* L)
{
    const auto* setup = static_cast<EnvironmentSetup*>(lua_touserdata(L, 1));
    luaL_openlibs(L);
    RegisterScriptBindings(L, setup->display);
    setup->watchdog->Attach(L);

    lua_pushnumber(L, 0);
    lua_createtable(L, 0, 1);
    lua_getglobal(L, "math");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    return 0;
}

struct FileLoad
{
    const char* path;
    int status;
};

// Leaves the loaded chunk, or the message of a failed load, in the registry.
int LoadScriptFile(lua_State* L)
{
    auto* load = static_cast<FileLoad*>(lua_touserdata(L, 1));
    load->status = luaL_loadfile(L, load->path);
    lua_setfield(L, LUA_REGISTRYINDEX, kLoadedChunkRegistryKey);
    return 0;
}

int SetFeedbackSpeedGlobal(lua_State* L)
{
    lua_pushinteger(L, *static_cast<int*>(lua_touserdata(L, 1)));
    lua_setglobal(L, "FEEDBACK_SPEED");
    return 0;
}

int SetNoPacingGlobal(lua_State* L)
{
    lua_pushboolean(L, 1);
    lua_setglobal(L, "NO_PACING");
    return 0;
}

// Lua 5.1's io library gives each standard stream a file handle whose
// closing function it sets only after creating the handle. If memory runs
// out in between, a handle for stdout or stderr is left with fclose as its
// closing function, and closing the interpreter would close the program's
// own stream. After a failed set-up the handles' finaliser goes, so nothing
// is closed. Walking the registry and clearing a field that exists
// allocates nothing, so this cannot fail in turn.
void KeepStandardStreamsOpen(lua_State* L)
{
    lua_settop(L, 0);
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0)
    {
        const bool fileMetatable = lua_type(L, -2) == LUA_TSTRING
            && std::strcmp(lua_tostring(L, -2), LUA_FILEHANDLE) == 0 && lua_istable(L, -1);
        if (fileMetatable)
        {
            lua_getfield(L, -1, "__gc");
            const bool hasFinaliser = !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (hasFinaliser)
            {
                lua_pushnil(L);
                lua_setfield(L, -2, "__gc");
            }
        }
        lua_pop(L, 1);
    }
}

// Moves the global generate onto the worker, which must be empty.
int PushGenerate(lua_State* L)
{
    lua_getglobal(L, "generate");
    lua_xmove(L, static_cast<lua_State*>(lua_touserdata(L, 1)), 1);
    return 0;
}
} // namespace

ScriptHost::ScriptHost() : ScriptHost(RealClock())
{
}

ScriptHost::ScriptHost(ScriptClock& clock) : m_pOwnAllocator(std::make_unique<ScriptAllocator>()), m_Watchdog(clock)
{
    Create(*m_pOwnAllocator);
}

ScriptHost::ScriptHost(ScriptClock& clock, ScriptAllocator& allocator) : m_Watchdog(clock)
{
    Create(allocator);
}

void ScriptHost::Create(ScriptAllocator& allocator)
{
    m_pAllocator = &allocator;
    m_pMainState = lua_newstate(ScriptAllocator::Allocate, &allocator);
    // Without memory for an interpreter there is nothing more to create;
    // Load reports the failure.
    if (!m_pMainState)
        return;
    lua_State* worker = nullptr;
    const int status = lua_cpcall(m_pMainState, CreateWorker, &worker);
    if (status == 0)
        m_pWorkerThread = worker;
    else
        CheckLoadStatus(m_pMainState, status);
}

ScriptHost::~ScriptHost()
{
    if (m_pMainState)
        lua_close(m_pMainState);
}

bool ScriptHost::Load(const char* path, ScriptDisplay* display)
{
    if (!m_pWorkerThread)
    {
        // Construction failed: say so unless it already did.
        if (m_pErrorText.empty())
            SetError(LoadStatusPrefix(LUA_ERRMEM), kNoMemoryMessage);
        return false;
    }
    lua_settop(m_pMainState, 0);
    lua_settop(m_pWorkerThread, 0);
    m_Watchdog.SetDisplay(display);

    int catcherStatus = 0;
    if (!CheckLoadStatus(m_pMainState, lua_cpcall(m_pMainState, DefineErrorCatcher, &catcherStatus)))
        return false;
    if (catcherStatus != 0)
    {
        // The chunk is ours and well formed: only memory can be missing.
        SetError(LoadStatusPrefix(catcherStatus), kNoMemoryMessage);
        return false;
    }

    EnvironmentSetup setup{display, &m_Watchdog};
    if (!CheckLoadStatus(m_pMainState, lua_cpcall(m_pMainState, PrepareEnvironment, &setup)))
    {
        KeepStandardStreamsOpen(m_pMainState);
        return false;
    }
    FileLoad load{path, 0};
    if (!CheckLoadStatus(m_pMainState, lua_cpcall(m_pMainState, LoadScriptFile, &load)))
        return false;

    // The main chunk's message handler, errorcatch as it is now, goes to
    // index 1: a script that replaces errorcatch changes only the reports of
    // errors in generate.
    lua_getglobal(m_pMainState, "errorcatch");
    lua_getfield(m_pMainState, LUA_REGISTRYINDEX, kLoadedChunkRegistryKey);
    if (!CheckLoadStatus(m_pMainState, load.status))
        return false;

    // A main chunk that never ends would keep the command from ending, so
    // the watchdog supervises it as it does generate. Coroutines that the
    // main chunk creates inherit the hook.
    m_Watchdog.Restart();
    m_Watchdog.Supervise(m_pMainState);
    const int status = lua_pcall(m_pMainState, 0, 0, 1);
    if (status != 0 && RecordAbortIfPending())
        return false;
    return CheckRunStatus(m_pMainState, status);
}

void ScriptHost::SetFeedbackSpeed(int speed)
{
    PrepareRun(SetFeedbackSpeedGlobal, &speed);
}

void ScriptHost::SetNoPacing()
{
    PrepareRun(SetNoPacingGlobal, nullptr);
}

// The run that follows is what step prepares, so a failure of it is
// reported as the run's.
void ScriptHost::PrepareRun(int (*step)(lua_State*), void* context)
{
    if (!m_pWorkerThread || m_RunRefused)
        return;
    const int status = lua_cpcall(m_pMainState, step, context);
    if (status != 0)
        m_RunRefused = !CheckRunStatus(m_pMainState, status);
}

bool ScriptHost::Run(ScriptDisplay* display)
{
    if (!m_pWorkerThread)
    {
        SetError(RunStatusPrefix(LUA_ERRMEM), kNoMemoryMessage);
        return false;
    }
    if (m_RunRefused)
        return false;
    m_Watchdog.SetDisplay(display);
    m_Watchdog.Restart();
    // Hooks belong to a thread: the worker needs its own. Coroutines that the
    // script creates inside it inherit it.
    m_Watchdog.Supervise(m_pWorkerThread);
    lua_settop(m_pWorkerThread, 0);
    const int pushed = lua_cpcall(m_pMainState, PushGenerate, m_pWorkerThread);
    if (pushed != 0)
        return CheckRunStatus(m_pMainState, pushed);

    int status = lua_resume(m_pWorkerThread, 0);
    while (status == LUA_YIELD)
    {
        ++m_Yields;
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
    // The error value moves to the main state, whose stack has room, rather
    // than being copied on the dead worker, where growing the stack could run
    // out of memory outside any protected call. Nothing pushed here
    // allocates: the names looked up are kept alive.
    lua_settop(m_pMainState, 0);
    lua_xmove(m_pWorkerThread, m_pMainState, 1);
    lua_getglobal(m_pMainState, "errorcatch");
    lua_pushvalue(m_pMainState, 1);
    lua_getfield(m_pMainState, LUA_REGISTRYINDEX, kWorkerRegistryKey);
    // A script stopped by the memory limit leaves the interpreter full: the
    // report gets a little room beyond it.
    m_pAllocator->GrantReportReserve(status == LUA_ERRMEM);
    const int reported = lua_pcall(m_pMainState, 2, 1, 0);
    m_pAllocator->GrantReportReserve(false);
    if (reported != 0)
    {
        // The watchdog supervises errorcatch too: a replaced one that runs
        // away can be aborted like generate.
        if (RecordAbortIfPending())
            return false;
        // errorcatch's own failure is not shown; the raised value is.
        lua_pop(m_pMainState, 1);
        status = LUA_ERRERR;
    }
    return CheckRunStatus(m_pMainState, status);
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
    SetError(prefix, TextOf(L, -1).c_str());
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
