#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "level/LevelGeometry.h"
#include "script/Watchdog.h"
#include "tests/FrameTestSupport.h"
#include "tests/RecordingDisplay.h"
#include "tests/ScriptTestSupport.h"
#include "tests/TestSupport.h"

// Scripts that do what no generator should, each run through the real
// "Generate New Level" command in a real window: every one ends in the
// designed error box or in a clean run, and the window works afterwards.

namespace
{
struct Case
{
    const char* what;
    std::string script;
    // The one error box's message, as a regular expression; empty for a
    // run that shows no box.
    const char* box;
    // How the watchdog's question is answered when it comes.
    bool abort = false;
};

// A level whose first solid cells in column 1 tell it apart.
const std::string kLevel = "string.rep('1', 3) .. string.rep('0', 710) .. '|'";

std::string FailingGenerate(const std::string& body)
{
    return "function generate()\n" + body + "\nend\n";
}

std::vector<Case> HostileCases()
{
    return {
        // Error values of every type, raised in generate.
        {"nil", FailingGenerate("error(nil)"), "^Error running the generator: Runtime error:\nnil\nstack traceback:"},
        {"boolean", FailingGenerate("error(false)"), "^Error running the generator: Runtime error:\nfalse\nstack traceback:"},
        {"number", FailingGenerate("error(42, 0)"), "^Error running the generator: Runtime error:\n42\nstack traceback:"},
        // The text ends at the NUL; the byte 233 is Latin-1 "é".
        {"string with NUL and Latin-1", FailingGenerate("error('caf\\233\\0tail', 0)"),
         "^Error running the generator: Runtime error:\ncaf\u00E9$"},
        {"table", FailingGenerate("error({})"),
         "^Error running the generator: Runtime error:\ntable: 0x[0-9a-f]+\nstack traceback:"},
        {"table with __tostring", FailingGenerate("error(setmetatable({}, {__tostring = function() return 'custom' end}))"),
         "^Error running the generator: Runtime error:\ncustom\nstack traceback:"},
        {"__tostring that errors",
         FailingGenerate("error(setmetatable({}, {__tostring = function() error('no text') end}))"),
         "^Error running the generator: Error handling error:\n\\(error object is a table value\\)$"},
        {"function", FailingGenerate("error(print)"),
         "^Error running the generator: Runtime error:\nfunction: 0x[0-9a-f]+\nstack traceback:"},
        {"coroutine", FailingGenerate("error(coroutine.create(function() end))"),
         "^Error running the generator: Runtime error:\nthread: 0x[0-9a-f]+\nstack traceback:"},
        {"userdata", FailingGenerate("error(newproxy())"),
         "^Error running the generator: Runtime error:\nuserdata: 0x[0-9a-f]+\nstack traceback:"},
        // The only light userdata a script can hold is the watchdog's marker,
        // caught in its own protected call and raised again.
        {"light userdata",
         FailingGenerate("local ok, marker = pcall(function() while true do end end)\nerror(marker)"),
         "^Error running the generator: Script aborted$", true},

        // errorcatch replaced by something that cannot report.
        {"errorcatch nil", "errorcatch = nil\n" + FailingGenerate("error('boom', 0)"),
         "^Error running the generator: Error handling error:\nboom$"},
        {"errorcatch a table", "errorcatch = {}\n" + FailingGenerate("error('boom', 0)"),
         "^Error running the generator: Error handling error:\nboom$"},
        {"errorcatch that errors", "errorcatch = function() error('broken') end\n" + FailingGenerate("error('boom', 0)"),
         "^Error running the generator: Error handling error:\nboom$"},
        {"errorcatch returning a table", "errorcatch = function() return {} end\n" + FailingGenerate("error('boom', 0)"),
         "^Error running the generator: Runtime error:\n\\(error object is a table value\\)$"},
        {"errorcatch returning nothing", "errorcatch = function() end\n" + FailingGenerate("error('boom', 0)"),
         "^Error running the generator: Runtime error:\n\\(error object is a nil value\\)$"},

        // Stack overflows, by recursion and through metamethods.
        {"recursion in the main chunk", "local function f() return 1 + f() end\nf()\nfunction generate() end",
         "^Error initialising the generator: Runtime error:\n[^\n]*stack overflow"},
        {"recursion in generate", FailingGenerate("local function f() return 1 + f() end\nf()"),
         "^Error running the generator: Runtime error:\n[^\n]*stack overflow"},
        {"metamethods in the main chunk",
         "local t = setmetatable({}, {__index = function(t, k) return t[k] end})\nlocal x = t.x\n"
         "function generate() end",
         "^Error initialising the generator: (Runtime error:\n[^\n]*stack overflow|Error handling error:\n)"},
        {"metamethods in generate",
         FailingGenerate("local t = setmetatable({}, {__index = function(t, k) return t[k] end})\nlocal x = t.x"),
         "^Error running the generator: Runtime error:\n[^\n]*stack overflow"},

        // Memory growth past the limit, the watchdog answered No every time.
        {"memory past the limit",
         FailingGenerate("local kept = {}\nwhile true do kept[#kept + 1] = string.rep('x', 1048000) .. #kept end"),
         "^Error running the generator: Memory error:\nnot enough memory\nstack traceback:"},

        // Floods of yields and huge texts end in a clean run.
        {"100,000 yields of no value", FailingGenerate("for i = 1, 100000 do coroutine.yield() end"), ""},
        {"a 10 MB yielded string",
         FailingGenerate("coroutine.yield(" + kLevel + " .. string.rep('x', 10 * 1024 * 1024))"), ""},
        {"a 10 MB overlay",
         FailingGenerate("setOverlay(string.rep('A', 10 * 1024 * 1024))\ncoroutine.yield(" + kLevel + ")"), ""},
        {"a 1 MB name", FailingGenerate("setName(string.rep('n', 1024 * 1024))\nreturn " + kLevel), ""},

        // Yields that cannot reach the host.
        {"yield from a nested coroutine",
         FailingGenerate("coroutine.wrap(function() coroutine.yield('not a level') end)()\nreturn " + kLevel), ""},
        {"yield across pcall",
         FailingGenerate("local ok, message = pcall(coroutine.yield, " + kLevel + ")\nerror(message, 0)"),
         "^Error running the generator: Runtime error:\nattempt to yield across metamethod/C-call boundary\nstack traceback:"},
        {"yield inside a gsub callback",
         FailingGenerate("string.gsub('a', 'a', function() coroutine.yield(" + kLevel + ") end)"),
         "^Error running the generator: Runtime error:\nattempt to yield across metamethod/C-call boundary"},
    };
}

bool IsQuestion(wxDialog* dialog)
{
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    return box && (box->GetMessageDialogStyle() & wxYES_NO);
}
} // namespace

TEST(HostileScripts, EndInTheDesignedBoxAndLeaveTheWindowUsable)
{
    for (const Case& c : HostileCases())
    {
        SCOPED_TRACE(c.what);
        ShownFrame shown;
        MainFrame* frame = shown.frame;
        InstalledGenerator generator(ScriptFixture("return_without_yield.lua"));
        generator.ReplaceText(c.script);
        // Every watchdog check finds the stretch too long, so that each case
        // that runs on meets the question.
        FakeScriptClock clock(kWatchdogTimeLimitMs + 1);
        frame->UseScriptClock(clock);
        int questions = 0;
        std::vector<wxString> boxes;
        ModalDialogRecorder recorder([&](wxDialog* dialog) {
            if (IsQuestion(dialog))
            {
                ++questions;
                return c.abort ? wxID_YES : wxID_NO;
            }
            boxes.push_back(dynamic_cast<wxMessageDialog*>(dialog)->GetMessage());
            return wxID_OK;
        });

        ClickButton(frame, ID_GENERATE_NEW);

        if (*c.box == '\0')
        {
            EXPECT_EQ(boxes.size(), 0u);
        }
        else
        {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(std::regex_search(boxes[0].utf8_string(), std::regex(c.box))) << boxes[0];
        }
        if (c.abort)
        {
            EXPECT_EQ(questions, 1);
        }

        // The window goes on working: the next command shows its level.
        generator.Replace(ScriptFixture("return_without_yield.lua"));
        ClickButton(frame, ID_GENERATE_NEW);
        EXPECT_EQ(boxes.size(), *c.box == '\0' ? 0u : 1u);
        EXPECT_EQ(DataField(frame)->GetValue(), LevelWithSolidCells(5));
    }
}

TEST(HostileScripts, TwoThousandFullLevelsInARowAreAllShown)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    InstalledGenerator generator(ScriptFixture("return_without_yield.lua"));
    // Levels alternate between two tile shapes, each with a start at a
    // position of its own.
    generator.ReplaceText(FailingGenerate(
        "for i = 1, 2000 do coroutine.yield(string.rep(i % 2 == 0 and '1' or ';', 713) .. '|5,' .. i .. ',60') end"));
    int applied = 0;
    frame->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
        ++applied;
        event.Skip();
    });
    ModalDialogRecorder recorder([](wxDialog*) { return wxID_OK; });

    ClickButton(frame, ID_GENERATE_SLOWLY);

    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_GE(applied, 2000);
    EXPECT_EQ(DataField(frame)->GetValue(), std::string(kInteriorCellCount, '1') + "|5,2000,60");
    EXPECT_EQ(frame->GetLevelMap()->GetObjects().size(), 1u);
}
