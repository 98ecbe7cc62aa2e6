#pragma once

struct lua_State;
struct lua_Debug;
class ScriptClock;
class ScriptDisplay;

// How often the watchdog looks at the clock, in virtual-machine instructions
// of a supervised thread: often enough that even a loop of slow library
// calls is caught within a fraction of a second of the limit, rarely enough
// that the clock read costs nothing measurable.
constexpr int kWatchdogInstructionCount = 10000;
// How long a script may run without yielding before the user is asked
// whether to abort it. A generator that shows its work yields many times a
// second, and one that computes a whole level at once takes a fraction of a
// second, so a stretch of over seven seconds almost certainly means a loop
// that will not end; the odd value keeps it from looking like a setting.
constexpr long kWatchdogTimeLimitMs = 7291;

// Supervises the threads of one interpreter: once a stretch of script
// execution has lasted longer than the time limit, it asks the display
// whether to abort the script, and on Yes raises the abort marker (a light
// userdata holding the null pointer) in the running thread.
class Watchdog
{
public:
    explicit Watchdog(ScriptClock& clock);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Makes this watchdog the one that the hook of L's interpreter reports
    // to; it must outlive the interpreter. This stores an entry in the
    // registry, which can run out of memory: call it under protection.
    void Attach(lua_State* L);

    // Whom the question is put to; null lets the script go on unasked.
    void SetDisplay(ScriptDisplay* display) { m_pDisplay = display; }

    // Installs WatchdogHook on thread; coroutines created inside it later
    // inherit the hook.
    void Supervise(lua_State* thread) const;

    // Starts a new stretch: at the start of a run and at every yield.
    void Restart();

    // True when the last abort the user asked for has not been caught by
    // the script: an error that ends a run while this holds is the abort.
    bool AbortPending() const { return m_AbortPending; }

    // The hook's work, for the thread L that is running the script.
    void Check(lua_State* L);

private:
    ScriptClock& m_Clock;
    ScriptDisplay* m_pDisplay = nullptr;
    bool m_AbortPending = false;
};

// The count hook installed by Watchdog::Supervise; it finds the watchdog
// that its interpreter is attached to.
void WatchdogHook(lua_State* L, lua_Debug* debugRecord);
