#pragma once

#include <ctime>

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

// The real clock for scripts: the system's coarse monotonic clock. The
// watchdog reads it at every hook call, and a coarse read only copies what
// the kernel keeps in memory, without a system call; its steps of a few
// milliseconds are nothing against the watchdog's limit of seconds. Being
// monotonic, it does not jump when someone sets the wall-clock time.
class MonotonicClock : public ScriptClock
{
public:
    void Restart() override { m_startMs = NowMs(); }
    long ElapsedMs() const override { return NowMs() - m_startMs; }

private:
    static long NowMs()
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return static_cast<long>(now.tv_sec) * 1000L + now.tv_nsec / 1000000L;
    }

    long m_startMs = NowMs();
};
