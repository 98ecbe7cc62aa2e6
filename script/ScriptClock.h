#pragma once

#include <wx/stopwatch.h>

// The clock that the watchdog measures a script's stretches with. Tests
// hand the host a clock of their own, so that a long stretch needs no wait.
class ScriptClock
{
public:
    virtual ~ScriptClock() = default;
    virtual void Restart() = 0;
    // Milliseconds since the last restart.
    virtual long ElapsedMs() const = 0;
};

// The process's real clock for scripts: wall-clock time from one stopwatch.
extern wxStopWatch g_scriptStopwatch;

class StopwatchClock : public ScriptClock
{
public:
    void Restart() override { g_scriptStopwatch.Start(0); }
    long ElapsedMs() const override { return g_scriptStopwatch.Time(); }
};
