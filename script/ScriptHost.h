#pragma once

#include <memory>
#include <string>

#include "script/ScriptClock.h"
#include "script/Watchdog.h"

struct lua_State;
class ScriptAllocator;
class ScriptDisplay;

// One Lua 5.1 interpreter for one generation command: loads the generator
// script, runs its generate function as a supervised coroutine whose level
// data strings reach a display, and keeps the text of its last failure.
class ScriptHost
{
public:
    // Measures the watchdog's stretches on the process's real clock, and
    // gives the script the usual memory limit.
    ScriptHost();
    // Measures them on clock, which must outlive the host.
    explicit ScriptHost(ScriptClock& clock);
    // Also allocates through allocator, which must outlive the host.
    ScriptHost(ScriptClock& clock, ScriptAllocator& allocator);
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // Defines errorcatch, opens the standard libraries, registers the
    // bindings that act on display, gives numbers the math functions as
    // methods, and runs the script's main chunk under the watchdog. false on
    // failure, with the reason in the error text.
    bool Load(const char* path, ScriptDisplay* display);

    // Sets the script's global FEEDBACK_SPEED.
    void SetFeedbackSpeed(int speed);

    // Sets the script's global NO_PACING to true: scripts that wait between
    // the stages of a slow run, for the eye, then skip the waits. For
    // checks and measurements, which want the levels, not the show.
    void SetNoPacing();

    // Runs the script's generate function to its end, showing every string it
    // yields or returns through display's ApplyLevelData. false on an error
    // or a watchdog abort, with the reason in the error text.
    bool Run(ScriptDisplay* display);

    // How often generate yielded in the last run, with or without a level.
    int GetYieldCount() const { return m_Yields; }

    // The reason for the last failure; empty when nothing has failed.
    const wchar_t* GetErrorText() const { return m_pErrorText.c_str(); }

private:
    void Create(ScriptAllocator& allocator);
    void PrepareRun(int (*step)(lua_State*), void* context);
    void SetError(const char* prefix, const char* message);
    bool CheckLoadStatus(lua_State* L, int status);
    bool CheckRunStatus(lua_State* L, int status);
    bool CheckStatus(lua_State* L, int status, const char* prefix);
    bool RecordAbortIfMarked(lua_State* L);
    bool RecordAbortIfPending();
    void ApplyTopIfString(ScriptDisplay* display);
    bool ReportRunError(int status);

    // Null when the interpreter could not be created.
    lua_State* m_pMainState = nullptr;
    // Not owned: an entry in the main state's registry keeps it alive, and
    // it goes when the main state is closed. Null when it could not be
    // created, which makes every later step fail.
    lua_State* m_pWorkerThread = nullptr;
    std::wstring m_pErrorText;
    // Set when a step between Load and Run failed: Run then reports that.
    bool m_RunRefused = false;
    int m_Yields = 0;
    // The destructor closes the interpreter before any member goes.
    std::unique_ptr<ScriptAllocator> m_pOwnAllocator;
    // The allocator the interpreter uses: the host's own or one handed in.
    ScriptAllocator* m_pAllocator = nullptr;
    Watchdog m_Watchdog;
};
