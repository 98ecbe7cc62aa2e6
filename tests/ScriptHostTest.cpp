#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "level/LevelGeometry.h"
#include "script/ScriptHost.h"
#include "tests/LuaAllocationFailure.h"
#include "tests/ScriptTestSupport.h"
#include "tests/TestSupport.h"

// The host on its own, with fixture scripts loaded by path into a real,
// shown window. The tests run from the repository root, so the fixtures'
// relative paths appear in Lua's messages as written here.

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
std::string LoadAndRun(MainFrame* frame, const std::string& fixture)
{
    ScriptHost host;
    if (host.Load(FixturePath(fixture).c_str(), frame))
        host.Run(frame);
    return Utf8(host.GetErrorText());
}

const std::string kInitialData(713, '0');
} // namespace

TEST(ScriptHost, YieldsAndResultAreShownInOrder)
{
    ShownFrame shown;
    DisplayRecorder recorder(shown.frame);
    ScriptHost host;
    ASSERT_TRUE(host.Load(FixturePath("yield_three_return_fourth.lua").c_str(), shown.frame));
    ASSERT_TRUE(host.Run(shown.frame));

    EXPECT_EQ(recorder.Displays(), (std::vector<std::string>{LevelWithSolidCells(1), LevelWithSolidCells(2),
                                                             LevelWithSolidCells(3), LevelWithSolidCells(4)}));
    EXPECT_EQ(DataField(shown.frame)->GetValue(), LevelWithSolidCells(4));
    // The model holds the last string: four solid cells at the top of column 1.
    const LevelMap* map = shown.frame->GetLevelMap();
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(map->GetTile(1, row), kBorderCell) << row;
    EXPECT_EQ(map->GetTile(1, 5), kEmptyCell);
    EXPECT_STREQ(host.GetErrorText(), L"");
}

TEST(ScriptHost, WhichResultsAreShown)
{
    const struct Case
    {
        const char* fixture;
        std::vector<std::string> displays;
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
        ShownFrame shown;
        DisplayRecorder recorder(shown.frame);
        ScriptHost host;
        ASSERT_TRUE(host.Load(FixturePath(c.fixture).c_str(), shown.frame));
        EXPECT_TRUE(host.Run(shown.frame));
        EXPECT_EQ(recorder.Displays(), c.displays);
        EXPECT_EQ(DataField(shown.frame)->GetValue(), c.displays.empty() ? kInitialData : c.displays.back());
    }
}

TEST(ScriptHost, SetNameAndSetAuthorTakeTheStringFormAsUtf8)
{
    ShownFrame shown;
    DisplayRecorder recorder(shown.frame);
    ScriptHost host;
    ASSERT_TRUE(host.Load(FixturePath("set_name_and_author_values.lua").c_str(), shown.frame));
    ASSERT_TRUE(host.Run(shown.frame));

    // One snapshot after each call; the fixture's comments say what it passed.
    const struct
    {
        const char* call;
        std::string name;
        std::string author;
    } expected[] = {
        {"setName(42)", "42", "nobody"},
        {"setName(nil)", "", "nobody"},
        {"setName('Grüße', 'ignored')", "Grüße", "nobody"},
        {"setName('x\\255y')", "", "nobody"},
        {"setName('before\\0after')", "before", "nobody"},
        {"setName({})", "", "nobody"},
        {"setAuthor(-1.5)", "", "-1.5"},
        {"setAuthor('Zoë')", "", "Zoë"},
        {"setAuthor()", "", ""},
    };
    ASSERT_EQ(recorder.snapshots.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        SCOPED_TRACE(expected[i].call);
        EXPECT_EQ(recorder.snapshots[i].name, expected[i].name);
        EXPECT_EQ(recorder.snapshots[i].author, expected[i].author);
    }
}

TEST(ScriptHost, NumbersHaveTheMathFunctionsAsMethods)
{
    ShownFrame shown;
    EXPECT_EQ(LoadAndRun(shown.frame, "number_methods.lua"), "");
    EXPECT_EQ(shown.frame->GetNameCtrl()->GetValue(), "3 5 2");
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
        ShownFrame shown;
        ScriptHost host;
        ASSERT_TRUE(host.Load(FixturePath("feedback_speed.lua").c_str(), shown.frame));
        if (c.setSpeed)
            host.SetFeedbackSpeed(1);
        ASSERT_TRUE(host.Run(shown.frame));
        EXPECT_EQ(shown.frame->GetAuthorCtrl()->GetValue(), "nil"); // the main chunk's view
        EXPECT_EQ(shown.frame->GetNameCtrl()->GetValue(), c.seenByGenerate);
    }
}

TEST(ScriptHost, SetOverlayTakesTheStringFormOrNothing)
{
    ShownFrame shown;
    LevelMap* map = shown.frame->GetLevelMap();
    EXPECT_EQ(LoadAndRun(shown.frame, "overlay_from_number.lua"), "");
    EXPECT_EQ(map->GetOverlayText(1, 1), "1");
    EXPECT_EQ(map->GetOverlayText(1, 2), "2");
    EXPECT_EQ(map->GetOverlayText(1, 3), "3");
    EXPECT_EQ(map->GetOverlayText(1, 4), " ");

    // A table has no string form: the overlay is cleared as by "".
    EXPECT_EQ(LoadAndRun(shown.frame, "overlay_from_table.lua"), "");
    EXPECT_EQ(map->GetOverlayText(1, 1), " ");
    EXPECT_EQ(map->GetOverlayText(1, 2), " ");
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
        // handler, called through the host's handler (the "[C]: ?" frame).
        {"main_chunk_error.lua", true,
         "Runtime error:\ntests/scripts/main_chunk_error.lua:3: no tiles to work with\nstack traceback:\n"
         "\t[string \"error catcher\"]:3: in function <[string \"error catcher\"]:1>\n\t[C]: ?\n"
         "\t[C]: in function 'error'\n\ttests/scripts/main_chunk_error.lua:3: in function 'prepare'\n"
         "\ttests/scripts/main_chunk_error.lua:5: in main chunk"},
        // Replacing errorcatch does not change how the main chunk's errors read.
        {"replaced_errorcatch_load_error.lua", true,
         "Runtime error:\ntests/scripts/replaced_errorcatch_load_error.lua:6: failed while loading\nstack traceback:\n"
         "\t[string \"error catcher\"]:3: in function <[string \"error catcher\"]:1>\n\t[C]: ?\n"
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
    const std::regex address("0x[0-9a-f]+");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        ShownFrame shown;
        ScriptHost host;
        const bool loaded = host.Load(FixturePath(c.fixture).c_str(), shown.frame);
        EXPECT_EQ(loaded, !c.failsInLoad);
        if (loaded)
        {
            EXPECT_FALSE(host.Run(shown.frame));
        }
        EXPECT_EQ(std::regex_replace(Utf8(host.GetErrorText()), address, "0x..."), c.text);
    }
}

TEST(ScriptHost, LevelShownBeforeAFailureStays)
{
    ShownFrame shown;
    DisplayRecorder recorder(shown.frame);
    ScriptHost host;
    ASSERT_TRUE(host.Load(FixturePath("generate_error_after_yield.lua").c_str(), shown.frame));
    EXPECT_FALSE(host.Run(shown.frame));
    EXPECT_EQ(recorder.Displays(), std::vector<std::string>{LevelWithSolidCells(6)});
    EXPECT_EQ(DataField(shown.frame)->GetValue(), LevelWithSolidCells(6));
    EXPECT_EQ(shown.frame->GetLevelMap()->GetTile(1, 6), kBorderCell);
}

TEST(ScriptHost, BytesAbove127InMessagesBecomeLatin1Characters)
{
    TempDir dir;
    // The file name holds the UTF-8 bytes of "é" (0xC3 0xA9): each byte
    // becomes one character of the error text.
    const std::string path = dir.File("caf\xC3\xA9.lua");
    WriteFileBytes(path, "error('ok')\n");
    ShownFrame shown;
    ScriptHost host;
    ASSERT_FALSE(host.Load(path.c_str(), shown.frame));
    const std::wstring text = host.GetErrorText();
    const std::wstring expectedName = L"caf\u00C3\u00A9.lua:1: ok";
    EXPECT_NE(text.find(expectedName), std::wstring::npos) << Utf8(text.c_str());
}

TEST(ScriptHost, InterpreterThatCannotBeCreatedIsAMemoryErrorDuringLoad)
{
    ShownFrame shown;
    LuaAllocationFailure noMemory(0);
    ScriptHost host;
    EXPECT_FALSE(host.Load(FixturePath("yield_three_return_fourth.lua").c_str(), shown.frame));
    EXPECT_EQ(Utf8(host.GetErrorText()), "Memory error during load:\nnot enough memory");
    // Nothing that a command might still call touches the missing interpreter.
    host.SetFeedbackSpeed(1);
    EXPECT_FALSE(host.Run(shown.frame));
    EXPECT_EQ(Utf8(host.GetErrorText()), "Memory error:\nnot enough memory");
    EXPECT_EQ(DataField(shown.frame)->GetValue(), kInitialData);
}

TEST(ScriptHost, MemoryRunningOutGivesMemoryErrors)
{
    TempDir dir;
    // A script whose one string constant is larger than the interpreter may have.
    const std::string hugeScript = dir.File("huge_constant.lua");
    WriteFileBytes(hugeScript, "local s = '" + std::string(2 * 1024 * 1024, 'x') + "'\n");

    ShownFrame shown;
    LuaAllocationFailure noLargeBlocks(1024 * 1024);
    {
        ScriptHost host;
        EXPECT_FALSE(host.Load(hugeScript.c_str(), shown.frame));
        EXPECT_EQ(Utf8(host.GetErrorText()), "Memory error during load:\nnot enough memory");
    }
    {
        ScriptHost host;
        ASSERT_TRUE(host.Load(FixturePath("generate_exhausts_memory.lua").c_str(), shown.frame));
        EXPECT_FALSE(host.Run(shown.frame));
        EXPECT_EQ(Utf8(host.GetErrorText()),
                  "Memory error:\nnot enough memory\nstack traceback:\n\t[C]: in function 'rep'\n"
                  "\ttests/scripts/generate_exhausts_memory.lua:4: in function "
                  "<tests/scripts/generate_exhausts_memory.lua:3>");
    }
}
