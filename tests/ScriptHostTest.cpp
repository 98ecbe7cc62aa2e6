#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>
#include <wx/string.h>

#include "script/ScriptAllocator.h"
#include "script/ScriptHost.h"
#include "script/Watchdog.h"
#include "tests/RecordingDisplay.h"
#include "tests/ScriptTestSupport.h"
#include "tests/TestSupport.h"

// The host on its own, with fixture scripts loaded by path and a recording
// display instead of a window. The tests run from the repository root, so
// the fixtures' relative paths appear in Lua's messages as written here.

namespace
{
std::string FixturePath(const std::string& name)
{
    return "tests/scripts/" + name;
}

std::string Utf8(const wchar_t* text)
{
    return wxString(text).utf8_string();
}

// Loads and runs a fixture; returns the host's error text, empty on success.
std::string LoadAndRun(RecordingDisplay& display, const std::string& fixture, ScriptClock* clock = nullptr)
{
    FakeScriptClock standingClock;
    ScriptHost host(clock ? *clock : standingClock);
    if (host.Load(FixturePath(fixture).c_str(), &display))
        host.Run(&display);
    return Utf8(host.GetErrorText());
}

// What a host that hands the main chunk's errors straight to errorcatch, as
// its message handler, reports for the script at path: built here from the
// interpreter alone, to compare the host against.
std::string ReferenceMainChunkReport(const std::string& path)
{
    lua_State* L = luaL_newstate();
    const char catcher[] = "errorcatch = function(e,t) return tostring(e) .. [[\n\n]] .. "
                           "((t and debug.traceback(t)) or debug.traceback()) end";
    luaL_loadbuffer(L, catcher, sizeof catcher - 1, "error catcher");
    lua_call(L, 0, 0);
    luaL_openlibs(L);
    lua_getglobal(L, "errorcatch");
    std::string report = "(loaded without error)";
    if (luaL_loadfile(L, path.c_str()) == 0)
    {
        const int status = lua_pcall(L, 0, 0, 1);
        const char* prefix = status == LUA_ERRERR ? "Error handling error:\n" : "Runtime error:\n";
        report = status == 0 ? "(ran without error)" : prefix + std::string(lua_tostring(L, -1));
    }
    lua_close(L);
    return report;
}

const std::regex kAddress("0x[0-9a-f]+");
} // namespace

TEST(ScriptHost, YieldsAndResultAreShownInOrder)
{
    RecordingDisplay display;
    FakeScriptClock clock;
    ScriptHost host(clock);
    ASSERT_TRUE(host.Load(FixturePath("yield_three_return_fourth.lua").c_str(), &display));
    ASSERT_TRUE(host.Run(&display));

    EXPECT_EQ(display.levels, (std::vector<std::string>{LevelWithSolidCells(1), LevelWithSolidCells(2),
                                                        LevelWithSolidCells(3), LevelWithSolidCells(4)}));
    EXPECT_STREQ(host.GetErrorText(), L"");
    // The stretch starts anew when the run starts and at each of the three
    // yields, after the one when the main chunk started.
    EXPECT_EQ(clock.restarts, 5);
}

TEST(ScriptHost, WhichResultsAreShown)
{
    const struct Case
    {
        const char* fixture;
        std::vector<std::string> levels;
    } cases[] = {
        {"return_without_yield.lua", {LevelWithSolidCells(5)}},
        // Numbers are not converted; a string that is not the last value is
        // not shown; neither is a yield without values.
        {"non_string_last_values.lua", {}},
        // Only the bytes before the NUL are shown.
        {"yield_with_nul.lua", {LevelWithSolidCells(3)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        RecordingDisplay display;
        EXPECT_EQ(LoadAndRun(display, c.fixture), "");
        EXPECT_EQ(display.levels, c.levels);
    }
}

TEST(ScriptHost, BindingsHandTheStringFormToTheDisplay)
{
    RecordingDisplay display;
    ASSERT_EQ(LoadAndRun(display, "set_name_and_author_values.lua"), "");
    // The fixture's calls in order: a number, nil, a text with a second
    // argument, invalid UTF-8 (the display decides about it), a NUL byte
    // (the text ends there), a table; then the author.
    EXPECT_EQ(display.names, (std::vector<std::string>{"42", "(null)", "Grüße", "x\xFFy", "before", "(null)"}));
    EXPECT_EQ(display.authors, (std::vector<std::string>{"-1.5", "Zoë", "(null)"}));

    RecordingDisplay overlays;
    ASSERT_EQ(LoadAndRun(overlays, "overlay_from_number.lua"), "");
    ASSERT_EQ(LoadAndRun(overlays, "overlay_from_table.lua"), "");
    EXPECT_EQ(overlays.overlays, (std::vector<std::string>{"123", "(null)"}));
}

TEST(ScriptHost, NumbersHaveTheMathFunctionsAsMethods)
{
    RecordingDisplay display;
    EXPECT_EQ(LoadAndRun(display, "number_methods.lua"), "");
    EXPECT_EQ(display.names, std::vector<std::string>{"3 5 2"});
}

TEST(ScriptHost, FeedbackSpeedIsSetForGenerateOnly)
{
    const struct Case
    {
        const char* name;
        bool setSpeed;
        const char* seenByGenerate;
    } cases[] = {{"not set", false, "nil"}, {"set to 1", true, "1"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingDisplay display;
        ScriptHost host;
        ASSERT_TRUE(host.Load(FixturePath("feedback_speed.lua").c_str(), &display));
        if (c.setSpeed)
            host.SetFeedbackSpeed(1);
        ASSERT_TRUE(host.Run(&display));
        EXPECT_EQ(display.authors, std::vector<std::string>{"nil"}); // the main chunk's view
        EXPECT_EQ(display.names, std::vector<std::string>{c.seenByGenerate});
    }
}

TEST(ScriptHost, FailuresGiveTheirErrorTexts)
{
    const struct Case
    {
        const char* fixture;
        bool failsInLoad;
        const char* text; // table addresses written as 0x...
    } cases[] = {
        {"no_such_file.lua", true,
         "File error during load:\ncannot open tests/scripts/no_such_file.lua: No such file or directory"},
        {"syntax_error.lua", true, "Syntax error during load:\ntests/scripts/syntax_error.lua:3: unexpected symbol near '='"},
        // The main chunk's report comes from errorcatch run as its message
        // handler.
        {"main_chunk_error.lua", true,
         "Runtime error:\ntests/scripts/main_chunk_error.lua:3: no tiles to work with\nstack traceback:\n"
         "\t[string \"error catcher\"]:3: in function <[string \"error catcher\"]:1>\n"
         "\t[C]: in function 'error'\n\ttests/scripts/main_chunk_error.lua:3: in function 'prepare'\n"
         "\ttests/scripts/main_chunk_error.lua:5: in main chunk"},
        // Replacing errorcatch does not change how the main chunk's errors read.
        {"replaced_errorcatch_load_error.lua", true,
         "Runtime error:\ntests/scripts/replaced_errorcatch_load_error.lua:6: failed while loading\nstack traceback:\n"
         "\t[string \"error catcher\"]:3: in function <[string \"error catcher\"]:1>\n"
         "\t[C]: in function 'error'\n\ttests/scripts/replaced_errorcatch_load_error.lua:6: in main chunk"},
        {"main_chunk_error_without_debug.lua", true, "Error handling error:\nerror in error handling"},
        {"no_generate.lua", false, "Runtime error:\nattempt to call a nil value\nstack traceback:"},
        // The traceback is the worker's, as the error left it.
        {"generate_error_after_yield.lua", false,
         "Runtime error:\ntests/scripts/generate_error_after_yield.lua:3: no room for the exit\nstack traceback:\n"
         "\t[C]: in function 'error'\n\ttests/scripts/generate_error_after_yield.lua:3: in function 'placeExit'\n"
         "\ttests/scripts/generate_error_after_yield.lua:8: in function <tests/scripts/generate_error_after_yield.lua:6>"},
        {"generate_error_table.lua", false,
         "Runtime error:\ntable: 0x...\nstack traceback:\n\t[C]: in function 'error'\n"
         "\ttests/scripts/generate_error_table.lua:3: in function <tests/scripts/generate_error_table.lua:2>"},
        // errorcatch is looked up when generate fails, and given the worker.
        {"replaced_errorcatch.lua", false, "Runtime error:\ncaught: tests/scripts/replaced_errorcatch.lua:7: boom in a thread"},
        {"errorcatch_fails.lua", false, "Error handling error:\ntests/scripts/errorcatch_fails.lua:7: boom"},
        {"errorcatch_missing.lua", false, "Error handling error:\ntests/scripts/errorcatch_missing.lua:5: boom"},
        {"errorcatch_fails_on_table_error.lua", false, "Error handling error:\n(error object is a table value)"},
        {"errorcatch_returns_table.lua", false, "Runtime error:\n(error object is a table value)"},
        {"errorcatch_returns_nothing.lua", false, "Runtime error:\n(error object is a nil value)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        RecordingDisplay display;
        FakeScriptClock clock;
        ScriptHost host(clock);
        const bool loaded = host.Load(FixturePath(c.fixture).c_str(), &display);
        EXPECT_EQ(loaded, !c.failsInLoad);
        if (loaded)
        {
            EXPECT_FALSE(host.Run(&display));
        }
        EXPECT_EQ(std::regex_replace(Utf8(host.GetErrorText()), kAddress, "0x..."), c.text);
    }
}

TEST(ScriptHost, MainChunkErrorsReadAsErrorcatchAloneReportsThem)
{
    for (const char* fixture : {"main_chunk_error.lua", "main_chunk_index_nil.lua", "main_chunk_error_table.lua",
                                "main_chunk_stack_overflow.lua", "main_chunk_error_without_debug.lua"})
    {
        SCOPED_TRACE(fixture);
        RecordingDisplay display;
        ScriptHost host;
        EXPECT_FALSE(host.Load(FixturePath(fixture).c_str(), &display));
        const std::string expected = ReferenceMainChunkReport(FixturePath(fixture));
        EXPECT_EQ(std::regex_replace(Utf8(host.GetErrorText()), kAddress, "0x..."),
                  std::regex_replace(expected, kAddress, "0x..."));
        // Not a single frame of the host's own in the traceback.
        EXPECT_EQ(Utf8(host.GetErrorText()).find("[C]: ?"), std::string::npos);
    }
}

TEST(ScriptHost, AbortsEndTheMainChunkAndGenerate)
{
    const struct Case
    {
        const char* fixture;
        bool failsInLoad;
    } cases[] = {{"runaway_main_chunk.lua", true}, {"runaway_generate.lua", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        RecordingDisplay display;
        display.answer = [] { return true; };
        // A second a hook call: the question comes at the eighth.
        FakeScriptClock clock(1000);
        ScriptHost host(clock);
        const bool loaded = host.Load(FixturePath(c.fixture).c_str(), &display);
        EXPECT_EQ(loaded, !c.failsInLoad);
        if (loaded)
        {
            EXPECT_FALSE(host.Run(&display));
        }
        EXPECT_EQ(Utf8(host.GetErrorText()), "Script aborted");
        EXPECT_EQ(display.questions, 1);
    }
}

TEST(ScriptHost, AbortCaughtByTheScriptLetsItsOwnErrorBeReported)
{
    RecordingDisplay display;
    // Yes once; the script catches that abort and computes on long enough
    // to be asked again, and then says No.
    display.answer = [&display] { return display.questions == 1; };
    FakeScriptClock clock(1000);
    const std::string text = LoadAndRun(display, "abort_caught_then_error.lua", &clock);
    EXPECT_EQ(text.rfind("Runtime error:\ntests/scripts/abort_caught_then_error.lua:7: failed after going on "
                         "(userdata)\nstack traceback:",
                         0),
              0u)
        << text;
    EXPECT_EQ(display.questions, 2);
}

TEST(ScriptHost, WatchdogRunsEveryTenThousandInstructionsOfCoroutines)
{
    RecordingDisplay display;
    FakeScriptClock clock;
    ASSERT_EQ(LoadAndRun(display, "loop_in_coroutine.lua", &clock), "");
    // A million loop turns in the coroutine, and a few dozen instructions
    // around them in the main chunk and in generate.
    EXPECT_EQ(clock.reads, 100);
}

TEST(ScriptHost, BytesAbove127InMessagesBecomeLatin1Characters)
{
    TempDir dir;
    // The file name holds the UTF-8 bytes of "é" (0xC3 0xA9): each byte
    // becomes one character of the error text.
    const std::string path = dir.File("caf\xC3\xA9.lua");
    WriteFileBytes(path, "error('ok')\n");
    RecordingDisplay display;
    ScriptHost host;
    ASSERT_FALSE(host.Load(path.c_str(), &display));
    const std::wstring text = host.GetErrorText();
    const std::wstring expectedName = L"caf\u00C3\u00A9.lua:1: ok";
    EXPECT_NE(text.find(expectedName), std::wstring::npos) << Utf8(text.c_str());
}

TEST(ScriptHost, InterpreterThatCannotBeCreatedIsAMemoryErrorDuringLoad)
{
    RecordingDisplay display;
    FakeScriptClock clock;
    ScriptMemoryLimits noMemory;
    noMemory.failFromAllocation = 0;
    ScriptAllocator allocator(noMemory);
    ScriptHost host(clock, allocator);
    EXPECT_FALSE(host.Load(FixturePath("yield_three_return_fourth.lua").c_str(), &display));
    EXPECT_EQ(Utf8(host.GetErrorText()), "Memory error during load:\nnot enough memory");
    // Nothing that a command might still call touches the missing interpreter.
    host.SetFeedbackSpeed(1);
    EXPECT_FALSE(host.Run(&display));
    EXPECT_EQ(Utf8(host.GetErrorText()), "Memory error:\nnot enough memory");
    EXPECT_TRUE(display.levels.empty());
}

TEST(ScriptHost, MemoryRunningOutGivesMemoryErrors)
{
    TempDir dir;
    // A script whose one string constant is larger than the interpreter may have.
    const std::string hugeScript = dir.File("huge_constant.lua");
    WriteFileBytes(hugeScript, "local s = '" + std::string(2 * 1024 * 1024, 'x') + "'\n");

    RecordingDisplay display;
    FakeScriptClock clock;
    ScriptMemoryLimits oneMegabyte;
    oneMegabyte.maxBytesInUse = 1024 * 1024;
    {
        ScriptAllocator allocator(oneMegabyte);
        ScriptHost host(clock, allocator);
        EXPECT_FALSE(host.Load(hugeScript.c_str(), &display));
        EXPECT_EQ(Utf8(host.GetErrorText()), "Memory error during load:\nnot enough memory");
    }
    {
        ScriptAllocator allocator(oneMegabyte);
        ScriptHost host(clock, allocator);
        ASSERT_TRUE(host.Load(FixturePath("generate_exhausts_memory.lua").c_str(), &display));
        EXPECT_FALSE(host.Run(&display));
        EXPECT_EQ(Utf8(host.GetErrorText()),
                  "Memory error:\nnot enough memory\nstack traceback:\n\t[C]: in function 'rep'\n"
                  "\ttests/scripts/generate_exhausts_memory.lua:4: in function "
                  "<tests/scripts/generate_exhausts_memory.lua:3>");
    }
}
