/*
 * Runs the script checker over Lua scripts and checks its report text and its pass result. Broken
 * fixtures must fail and give their reason. A fixture whose exit cannot be reached still passes,
 * but its report says so. The bundled generator, every script in lua/examples and every complete
 * script in the guide must pass with no error or broken guarantee. The command-line entry is
 * checked for its exit status and for its usage line.
 */
#include <sstream>
#include <string>

#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "app/ScriptChecker.h"
#include "tests/TestSupport.h"

// The checker of scripts, run as a script author runs it from the command
// line, over scripts that are broken in one way each.

namespace
{
struct CheckResult
{
    bool passed;
    std::string report;
};

// The report goes to a string stream instead of the console, and runs defaults to 2, which every
// broken case's failure line depends on.
CheckResult Check(const std::string& script, int runs = 2)
{
    std::ostringstream report;
    ScriptChecker checker(script, runs, report);
    const bool passed = checker.CheckAll();
    return {passed, report.str()};
}
} // namespace

TEST(ScriptChecker, ReportsEachBrokenScriptWithItsReason)
{
    const struct Case
    {
        const char* script;
        const char* reason;
    } cases[] = {
        {"tests/scripts/syntax_error.lua", "Syntax error during load:"},
        {"tests/scripts/no_generate.lua", "Runtime error:\n    attempt to call a nil value"},
        {"tests/scripts/generate_error_after_yield.lua", "no room for the exit"},
        {"tests/scripts/checker/returns_nothing.lua", "no level shown"},
        {"tests/scripts/checker/no_object_mark.lua",
         "level 1 is not valid at byte 713: \"|\" expected after the 713 tile characters"},
        {"tests/scripts/checker/record_missing_field.lua",
         "level 2 is not valid at byte 730: \",\" expected before field m_x2 of record 11 (turret)"},
        {"tests/scripts/no_such_script.lua", "File error during load:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        const CheckResult result = Check(c.script);
        EXPECT_FALSE(result.passed);
        EXPECT_NE(result.report.find(c.reason), std::string::npos) << result.report;
        // Each broken script fails on both runs, so neither run counts as valid.
        EXPECT_NE(result.report.find("FAILED: 0 of 2 runs gave valid levels"), std::string::npos) << result.report;
    }
}

TEST(ScriptChecker, ValidLevelsPassAndBrokenGuaranteesAreSaid)
{
    // With three runs, run 1 is expected with FEEDBACK_SPEED 1 and run 2 without it, and a broken
    // movement guarantee alone does not stop a pass.
    const CheckResult result = Check("tests/scripts/checker/unreachable_exit.lua", 3);
    EXPECT_TRUE(result.passed) << result.report;
    EXPECT_NE(result.report.find("run 1 (FEEDBACK_SPEED 1): 0 yields, 1 level shown"), std::string::npos)
        << result.report;
    EXPECT_NE(result.report.find("run 2 (no FEEDBACK_SPEED)"), std::string::npos) << result.report;
    EXPECT_NE(result.report.find("movement guarantee broken: the exit at cell (25, 15) cannot be reached from the start"),
              std::string::npos)
        << result.report;
    // All three runs are expected to end in the same layout.
    EXPECT_NE(result.report.find("Distinct layouts among the last levels of the runs: 1"), std::string::npos);
    EXPECT_NE(result.report.find("PASSED: 3 of 3 runs gave valid levels"), std::string::npos) << result.report;
}

TEST(ScriptChecker, CommandLineArguments)
{
    // Status 0 is for a passing script and 1 for a failing one. Status 2 is for bad arguments: a
    // zero or non-numeric run count, an unknown option, or two scripts. The option may come before
    // or after the script.
    const struct Case
    {
        std::vector<const char*> arguments;
        int status;
    } cases[] = {
        {{"vellmora", "--check", "--runs", "1", "tests/scripts/checker/unreachable_exit.lua"}, 0},
        {{"vellmora", "--check", "tests/scripts/checker/returns_nothing.lua", "--runs", "1"}, 1},
        {{"vellmora", "--check", "--runs", "0"}, 2},
        {{"vellmora", "--check", "--runs", "many"}, 2},
        {{"vellmora", "--check", "--verbose"}, 2},
        {{"vellmora", "--check", "a.lua", "b.lua"}, 2},
    };
    for (const Case& c : cases)
    {
        std::vector<char*> argv;
        std::string joined;
        for (const char* argument : c.arguments)
        {
            argv.push_back(const_cast<char*>(argument));
            joined += std::string(argument) + " ";
        }
        SCOPED_TRACE(joined);
        // Both streams are captured so the checker's output stays out of the test log; only
        // standard error is inspected.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = RunScriptCheck(static_cast<int>(argv.size()), argv.data());
        testing::internal::GetCapturedStdout();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        if (c.status == 2)
        {
            EXPECT_NE(errors.find("usage: vellmora --check [--runs N] [script.lua]"), std::string::npos) << errors;
        }
    }
}

namespace
{
// Every complete script in the guide for script authors: a ```lua block whose
// first line is "-- complete script".
std::vector<std::string> CompleteScriptsInGuide(const std::string& guide)
{
    std::vector<std::string> scripts;
    const std::string opening = "```lua\n-- complete script";
    // Each search starts at the end of the previous block, so blocks are taken in order and none
    // is taken twice.
    for (std::size_t start = guide.find(opening); start != std::string::npos; start = guide.find(opening, start))
    {
        // The script keeps its "-- complete script" line, which is a Lua comment.
        start += std::string("```lua\n").size();
        const std::size_t end = guide.find("\n```", start);
        // A last block with no closing fence is dropped.
        if (end == std::string::npos)
            break;
        // The +1 keeps the newline before the closing fence, so each script ends in a newline.
        scripts.push_back(guide.substr(start, end - start + 1));
        start = end;
    }
    return scripts;
}

void ExpectPassesWithGuarantees(const std::string& script, int runs)
{
    const CheckResult result = Check(script, runs);
    EXPECT_TRUE(result.passed) << result.report;
    EXPECT_EQ(result.report.find("movement guarantee broken"), std::string::npos) << result.report;
    // Any "error" in the report fails the script, whatever kind of error it is.
    EXPECT_EQ(result.report.find("error"), std::string::npos) << result.report;
}
} // namespace

TEST(ScriptChecker, BundledAndExampleGeneratorsPass)
{
    std::vector<std::string> scripts = {"lua/generator.lua"};
    wxDir examples("lua/examples");
    ASSERT_TRUE(examples.IsOpened());
    wxString name;
    for (bool found = examples.GetFirst(&name, "*.lua", wxDIR_FILES); found; found = examples.GetNext(&name))
        scripts.push_back("lua/examples/" + name.ToStdString());
    // At least three examples are expected besides the bundled generator.
    EXPECT_GE(scripts.size(), 4u);
    for (const std::string& script : scripts)
    {
        SCOPED_TRACE(script);
        ExpectPassesWithGuarantees(script, 6);
    }
}

TEST(ScriptChecker, EveryCompleteScriptInTheGuidePasses)
{
    const std::vector<std::string> scripts = CompleteScriptsInGuide(ReadFileBytes("docs/scripting.md"));
    ASSERT_FALSE(scripts.empty()) << "the guide shows at least one complete script";
    // Guide scripts are written to a temporary directory as guide_1.lua, guide_2.lua and so on,
    // because the checker takes a path.
    TempDir dir;
    for (std::size_t i = 0; i < scripts.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "complete script " << i + 1 << " of the guide");
        const std::string path = dir.File("guide_" + std::to_string(i + 1) + ".lua");
        WriteFileBytes(path, scripts[i]);
        ExpectPassesWithGuarantees(path, 2);
    }
}
