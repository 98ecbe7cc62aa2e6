/*
 * Runs a generator script without a window and reports on a stream. RunScriptCheck parses the
 * command line and builds a ScriptChecker, whose CheckAll runs the script the requested number of
 * times. Each run loads a fresh host with the checker as its display, so ApplyLevelData collects
 * every shown string into m_vLevels. CheckRun clears that list before each run and ReportLevels
 * then checks it. The tile sections of each run's last level build up across runs in
 * m_FinalLayouts.
 */
#include "app/ScriptChecker.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <set>

#include <wx/string.h>

#include "level/LevelDataCheck.h"
#include "level/LevelGeometry.h"
#include "level/MovementGuarantees.h"
#include "script/ScriptHost.h"

namespace
{
constexpr char kDefaultScript[] = "lua/generator.lua";
constexpr char kUsage[] = "usage: vellmora --check [--runs N] [script.lua]\n"
                          "Runs a generator script (by default lua/generator.lua) N times (by default 20), without a\n"
                          "window, and reports whether its levels are well formed and keep the movement guarantees.\n";

std::string Utf8(const wchar_t* text)
{
    return wxString(text).utf8_string();
}

// Error texts span lines; indented, they stay readable under their run.
std::string Indented(const std::string& text)
{
    std::string indented = "    ";
    for (char c : text)
    {
        indented += c;
        if (c == '\n')
            indented += "    ";
    }
    return indented;
}
} // namespace

ScriptChecker::ScriptChecker(std::string scriptPath, int runs, std::ostream& out)
    : m_ScriptPath(std::move(scriptPath)), m_Runs(runs), m_Out(out)
{
}

bool ScriptChecker::ApplyLevelData(const char* levelData)
{
    m_vLevels.emplace_back(levelData);
    return true;
}

bool ScriptChecker::CheckAll()
{
    m_Out << "Checking " << m_ScriptPath << ": " << m_Runs
          << " runs, alternately with FEEDBACK_SPEED 1 and without\n";
    int passed = 0;
    for (int run = 1; run <= m_Runs; ++run)
        passed += CheckRun(run, run % 2 == 1) ? 1 : 0;
    m_Out << "Distinct layouts among the last levels of the runs: " << m_FinalLayouts.size() << "\n";
    m_Out << (passed == m_Runs ? "PASSED" : "FAILED") << ": " << passed << " of " << m_Runs
          << " runs gave valid levels\n";
    return passed == m_Runs;
}

bool ScriptChecker::CheckRun(int run, bool slowly)
{
    m_vLevels.clear();
    m_Out << "run " << run << (slowly ? " (FEEDBACK_SPEED 1): " : " (no FEEDBACK_SPEED): ");
    // Unlike the window's command, the host is built here without a clock or an allocator
    // argument.
    ScriptHost host;
    bool ok = host.Load(m_ScriptPath.c_str(), this);
    if (ok)
    {
        if (slowly)
            host.SetFeedbackSpeed(1);
        host.SetNoPacing();
        ok = host.Run(this);
    }
    // Levels shown before a failure are reported too.
    m_Out << host.GetYieldCount() << (host.GetYieldCount() == 1 ? " yield, " : " yields, ") << m_vLevels.size()
          << (m_vLevels.size() == 1 ? " level shown\n" : " levels shown\n");
    // After an error the levels shown so far are still checked and printed, but the run fails
    // whatever they hold.
    if (!ok)
    {
        m_Out << "  error:\n" << Indented(Utf8(host.GetErrorText())) << "\n";
        ReportLevels();
        return false;
    }
    return ReportLevels();
}

// Every shown string that is not a valid level, the number of distinct
// layouts, and the guarantees of the last level.
bool ScriptChecker::ReportLevels()
{
    // A run that showed nothing fails. The loop below then has nothing to check, and the return
    // after it comes before the last level is looked at.
    bool valid = !m_vLevels.empty();
    if (m_vLevels.empty())
        m_Out << "  no level shown: generate neither yielded nor returned a string\n";
    std::set<std::string> layouts;
    for (std::size_t i = 0; i < m_vLevels.size(); ++i)
    {
        const LevelDataVerdict verdict = CheckLevelData(m_vLevels[i]);
        // Layouts are compared by their first kInteriorCellCount bytes. A shorter string is taken
        // whole, because substr clamps the length.
        layouts.insert(m_vLevels[i].substr(0, kInteriorCellCount));
        if (verdict.valid)
            continue;
        valid = false;
        m_Out << "  level " << i + 1 << " is not valid at byte " << verdict.offset << ": " << verdict.reason << "\n";
    }
    if (m_vLevels.empty())
        return false;
    m_Out << "  " << layouts.size() << (layouts.size() == 1 ? " distinct layout" : " distinct layouts")
          << (valid ? ", every level valid\n" : ", not every level valid\n");
    m_FinalLayouts.insert(m_vLevels.back().substr(0, kInteriorCellCount));
    // Only the last level's movement guarantees are checked. Broken guarantees are printed but do
    // not change the run's result, which depends only on validity.
    const std::vector<std::string> faults = CheckMovementGuarantees(m_vLevels.back().c_str());
    if (faults.empty())
        m_Out << "  movement guarantees hold\n";
    for (const std::string& fault : faults)
        m_Out << "  movement guarantee broken: " << fault << "\n";
    return valid;
}

int RunScriptCheck(int argc, char** argv)
{
    std::string script = kDefaultScript;
    int runs = ScriptChecker::kDefaultRuns;
    bool scriptGiven = false;
    // Arguments start at index 2, past the program name and --check. A script path is any argument
    // not starting with '-' and is taken once. A second path, an unknown option, or --runs with
    // nothing after it falls through to the usage error.
    for (int i = 2; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
        {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            // A nonzero byte at end rejects trailing text such as "12x". An empty value parses as
            // 0 and fails the range check.
            if (*end != '\0' || value < 1 || value > 100000)
            {
                std::cerr << "vellmora: --runs wants a number from 1 to 100000\n" << kUsage;
                return 2;
            }
            runs = static_cast<int>(value);
        }
        else if (argv[i][0] != '-' && !scriptGiven)
        {
            script = argv[i];
            scriptGiven = true;
        }
        else
        {
            std::cerr << "vellmora: unexpected argument " << argv[i] << "\n" << kUsage;
            return 2;
        }
    }
    // As the program does at start-up, so that runs draw different numbers.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    ScriptChecker checker(script, runs, std::cout);
    // The exit status is 0 when every run passed and 1 otherwise.
    return checker.CheckAll() ? 0 : 1;
}
