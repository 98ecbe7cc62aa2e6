#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/ScriptClock.h"
#include "script/ScriptDisplay.h"

// A display for the script host without a window: it records what a script
// showed and set, in order, and answers the watchdog's question as told.
class RecordingDisplay : public ScriptDisplay
{
public:
    // What a call handed over; null texts are recorded as "(null)".
    std::vector<std::string> levels;
    std::vector<std::string> names;
    std::vector<std::string> authors;
    std::vector<std::string> overlays;
    int questions = 0;
    // The answer to each question; no abort unless told.
    std::function<bool()> answer = [] { return false; };

    bool ApplyLevelData(const char* levelData) override;
    void SetOverlayText(const char* text) override;
    void SetLevelName(const char* text) override;
    void SetLevelAuthor(const char* text) override;
    bool ConfirmAbort() override;
};

// A clock for the watchdog that moves only when told: every read of the
// elapsed time first adds stepMs, so a script's hook calls can make time
// pass at a known rate. It counts the reads, one per hook call.
class FakeScriptClock : public ScriptClock
{
public:
    explicit FakeScriptClock(long stepMs = 0) : stepMs(stepMs) {}

    void Restart() override
    {
        m_start = m_now;
        ++restarts;
    }
    long ElapsedMs() const override
    {
        ++reads;
        m_now += stepMs;
        return m_now - m_start;
    }
    // Makes the current stretch exactly ms long (before the next step).
    void SetElapsed(long ms) { m_now = m_start + ms; }

    long stepMs;
    mutable int reads = 0;
    int restarts = 0;

private:
    mutable long m_now = 0;
    long m_start = 0;
};
