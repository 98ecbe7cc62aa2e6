#pragma once

#include <wx/stopwatch.h>

struct lua_State;
struct lua_Debug;

// How often the watchdog looks at the clock, in virtual-machine instructions
// of the supervised thread, and how long a script may run without yielding
// before the user is asked whether to abort it.
constexpr int kWatchdogInstructionCount = 10000;
constexpr long kWatchdogTimeLimitMs = 7291;

// Measures the current stretch of script execution: restarted when a run
// starts, at every yield, and each time the watchdog asks its question.
extern wxStopWatch g_scriptStopwatch;

// A count hook for the thread that runs the script. Once the current stretch
// has lasted longer than the time limit it asks the user whether to abort;
// on Yes it raises a light userdata holding the null pointer, which the
// script host recognises as the abort marker.
void WatchdogHook(lua_State* L, lua_Debug* debugRecord);
