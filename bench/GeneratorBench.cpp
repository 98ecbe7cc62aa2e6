// What the bundled generator costs for one level, run as the generation
// commands run it: a fresh script host, the script's main chunk, then
// generate to its end, shown on a display that only keeps what it is given.
// The seed is fixed, so every run makes the same level, and NO_PACING asks
// the script not to hold back between the levels it shows.
#include <cstdio>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "script/ScriptDisplay.h"
#include "script/ScriptHost.h"

namespace
{
constexpr char kGeneratorPath[] = VELLMORA_SOURCE_DIR "/lua/generator.lua";
constexpr char kSeed[] = "20240607";
constexpr std::size_t kLevelDataMinimum = 714; // the tile section and its "|"

// Keeps the last level and author, and counts the levels shown.
class KeepingDisplay : public ScriptDisplay
{
public:
    bool ApplyLevelData(const char* levelData) override
    {
        lastLevel = levelData;
        ++levels;
        return true;
    }
    void SetOverlayText(const char*) override {}
    void SetLevelName(const char*) override {}
    void SetLevelAuthor(const char* text) override { lastAuthor = text ? text : ""; }
    bool ConfirmAbort() override { return false; }

    std::string lastLevel;
    std::string lastAuthor;
    int levels = 0;
};

// Sets the globals, seeds the random numbers, then runs the generator as
// its own main chunk would run.
std::string Preamble()
{
    return std::string("SEED = ") + kSeed + "\nNO_PACING = true\nmath.randomseed(SEED)\n";
}

std::string RunGenerator()
{
    return std::string("dofile([==[") + kGeneratorPath + "]==])\n";
}

// The same, counting every virtual-machine instruction with a hook that runs
// after each one: on the main thread from here on, and on the worker once
// generate starts (it replaces the watchdog's hook there). The count goes
// out as the level's author, once generate has ended.
std::string CountingWrapper()
{
    return "local executed = 0\n"
           "local function count() executed = executed + 1 end\n"
           "debug.sethook(count, '', 1)\n"
           + Preamble() + RunGenerator()
           + "local generateLevel = generate\n"
             "local function finish(...) debug.sethook() setAuthor(tostring(executed)) return ... end\n"
             "function generate() debug.sethook(count, '', 1) return finish(generateLevel()) end\n";
}

// A wrapper script in a temporary file, removed when this goes.
class WrapperScript
{
public:
    explicit WrapperScript(const std::string& source) : m_path(wxFileName::CreateTempFileName("vellmora-bench"))
    {
        std::ofstream(m_path.ToStdString(), std::ios::binary) << source;
    }
    ~WrapperScript() { wxRemoveFile(m_path); }
    std::string Path() const { return m_path.ToStdString(); }

private:
    wxString m_path;
};

bool GenerateOnce(const std::string& wrapperPath, bool feedback, KeepingDisplay& display, std::string& error)
{
    ScriptHost host;
    if (!host.Load(wrapperPath.c_str(), &display))
    {
        error = wxString(host.GetErrorText()).ToStdString();
        return false;
    }
    // As "Generate Slowly" sets it, between loading and running.
    if (feedback)
        host.SetFeedbackSpeed(1);
    if (!host.Run(&display))
        error = wxString(host.GetErrorText()).ToStdString();
    else if (display.lastLevel.size() < kLevelDataMinimum)
        error = "the generator showed no full level";
    return error.empty();
}

void GenerateLevel(benchmark::State& state, bool feedback)
{
    std::string error;
    KeepingDisplay counted;
    const WrapperScript counting(CountingWrapper());
    if (!GenerateOnce(counting.Path(), feedback, counted, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }

    const WrapperScript timed(Preamble() + RunGenerator());
    int levels = 0;
    for (auto _ : state)
    {
        KeepingDisplay display;
        if (!GenerateOnce(timed.Path(), feedback, display, error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        levels = display.levels;
    }
    state.counters["instructions"] = std::stod(counted.lastAuthor);
    state.counters["levels_shown"] = levels;
}

void GenerateWithoutFeedback(benchmark::State& state)
{
    GenerateLevel(state, false);
}

void GenerateWithFeedback(benchmark::State& state)
{
    GenerateLevel(state, true);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Generator/Level", GenerateWithoutFeedback)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Generator/LevelWithFeedback", GenerateWithFeedback)->Unit(benchmark::kMillisecond);
    return true;
}();
} // namespace
