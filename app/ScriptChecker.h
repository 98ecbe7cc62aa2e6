#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "script/ScriptDisplay.h"

// Runs a generator script from the command line, without a window, in the
// same host as the window's commands do, and reports per run whether every
// level it showed was well formed and kept the movement guarantees.
class ScriptChecker : public ScriptDisplay
{
public:
    static constexpr int kDefaultRuns = 20;

    ScriptChecker(std::string scriptPath, int runs, std::ostream& out);

    // Runs the script as often as asked, alternately as "Generate Slowly"
    // and as "Generate New Level" would; true when every run gave valid
    // levels and no error.
    bool CheckAll();

    // What a script shows is collected, not shown.
    bool ApplyLevelData(const char* levelData) override;
    void SetOverlayText(const char*) override {}
    void SetLevelName(const char*) override {}
    void SetLevelAuthor(const char*) override {}
    // Nobody is there to ask: a script that runs too long without yielding
    // fails the check.
    bool ConfirmAbort() override { return true; }

private:
    bool CheckRun(int run, bool slowly);
    bool ReportLevels();

    std::string m_ScriptPath;
    int m_Runs;
    std::ostream& m_Out;
    // The levels of the current run, in the order they were shown.
    std::vector<std::string> m_vLevels;
    // The tile sections of every run's last level.
    std::set<std::string> m_FinalLayouts;
};

// The command line "--check [--runs N] [script.lua]": the process's exit
// status, 0 when the script passed. Usage errors give 2.
int RunScriptCheck(int argc, char** argv);
