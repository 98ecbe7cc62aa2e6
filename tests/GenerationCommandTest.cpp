/*
 * Clicks the two generate buttons of a shown main window with fixture scripts and checks what each
 * command leaves behind: the levels passed to the display, the recorded error and watchdog boxes,
 * the text fields and the enabled state of the buttons. Whatever must happen in the middle of a
 * command, such as sampling the buttons, clicking again or asking the window to close, is done
 * from idle handlers on the frame or from the recorder's dialog callback, since both run while the
 * command is still under way. A FakeScriptClock handed to the frame makes the watchdog's question
 * come at a known check instead of after real time.
 */
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "app/MainFrame.h"
#include "app/MapPreviewPanel.h"
#include "level/LevelDataCheck.h"
#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "tests/RecordingDisplay.h"
#include "tests/ScriptTestSupport.h"
#include "tests/TestSupport.h"

// The two generate buttons, clicked through the event system in a real
// window, with the generator script installed as lua/generator.lua in a
// fresh working directory. Modal boxes are answered by a recorder.

namespace
{
// Error boxes must carry exactly these style flags: an OK button and the error icon, nothing more.
constexpr long kErrorBoxStyle = wxOK | wxICON_ERROR;
// Compared in full, line break included, against what the watchdog asks.
constexpr char kWatchdogQuestion[] =
    "The generator script is taking a long time; it may be stuck in an infinite loop.\n"
    "Do you want to abort it?";
// The Data field of a fresh window: only the interior tiles, all '0', and no object section; tests
// compare against it to show that a command changed nothing.
const std::string kInitialData(kInteriorCellCount, '0');

// label names the case in failure traces; id is the button to click.
struct Command
{
    const char* label;
    int id;
};
const Command kGenerateNew{"Generate New Level", ID_GENERATE_NEW};
const Command kGenerateSlowly{"Generate Slowly", ID_GENERATE_SLOWLY};

// Whether each generate button is enabled in itself (a safe yield disables
// the whole window around them, which IsEnabled would report instead).
struct ButtonStates
{
    bool generateNew;
    bool generateSlowly;
    // EXPECT_EQ needs equality, and the operator<< below lets a failure print both states.
    bool operator==(const ButtonStates& other) const
    {
        return generateNew == other.generateNew && generateSlowly == other.generateSlowly;
    }
};

// Reads each button's own enabled flag by its id.
ButtonStates ButtonsOf(MainFrame* frame)
{
    return {frame->FindWindow(ID_GENERATE_NEW)->IsThisEnabled(),
            frame->FindWindow(ID_GENERATE_SLOWLY)->IsThisEnabled()};
}

std::ostream& operator<<(std::ostream& out, const ButtonStates& states)
{
    return out << "{new " << states.generateNew << ", slowly " << states.generateSlowly << "}";
}

// The title is "Generate New Level" under both commands, as the loops over both expect; the
// message is compared as UTF-8.
void ExpectErrorBox(const ShownDialog& shown, const std::string& message)
{
    EXPECT_EQ(shown.kind, "message");
    EXPECT_EQ(shown.message.utf8_string(), message);
    EXPECT_EQ(shown.title, "Generate New Level");
    EXPECT_EQ(shown.style, kErrorBoxStyle);
}

// The watchdog asks under its own title, with Yes and No instead of OK.
void ExpectWatchdogQuestion(const ShownDialog& shown)
{
    EXPECT_EQ(shown.message, kWatchdogQuestion);
    EXPECT_EQ(shown.title, "Level Generator");
    EXPECT_EQ(shown.style, wxYES_NO | wxICON_QUESTION);
}

// Tries to start a second command while one runs: installs a script that
// would leave a mark and clicks both generate buttons.
void ClickGenerateButtonsAgain(MainFrame* frame, InstalledGenerator& generator)
{
    // The marking script replaces the installed one before the clicks, so any click that did start
    // a command would run it and change the name or author, which ExpectNoNestedCommandRan looks
    // for.
    generator.Replace(ScriptFixture("marks_nested_command.lua"));
    ClickButton(frame, ID_GENERATE_NEW);
    ClickButton(frame, ID_GENERATE_SLOWLY);
}

void ExpectNoNestedCommandRan(MainFrame* frame)
{
    // A fresh window's name and author, which only the marking script would change.
    EXPECT_EQ(frame->GetNameCtrl()->GetValue(), "empty map");
    EXPECT_EQ(frame->GetAuthorCtrl()->GetValue(), "nobody");
}

} // namespace

// When lua/generator.lua cannot be opened, either command shows one load error box over the frame,
// re-enables the buttons afterwards and leaves the Data field alone.
TEST(GenerationCommands, MissingScriptShowsTheLoadErrorBox)
{
    for (const Command& command : {kGenerateNew, kGenerateSlowly})
    {
        SCOPED_TRACE(command.label);
        ShownFrame shown;
        MainFrame* frame = shown.frame;
        InstalledGenerator generator(ScriptFixture("return_without_yield.lua"));
        // Removed after installing, so Load finds no file at all.
        ASSERT_EQ(std::remove("lua/generator.lua"), 0);

        ButtonStates duringBox{};
        bool parentedToFrame = false;
        // Runs while the box is up: samples the buttons then and checks the box's parent.
        ModalDialogRecorder recorder([&](wxDialog* dialog) {
            duringBox = ButtonsOf(frame);
            parentedToFrame = dialog->GetParent() == frame;
            return wxID_OK;
        });
        ClickButton(frame, command.id);

        ASSERT_EQ(recorder.shown.size(), 1u);
        ExpectErrorBox(recorder.shown[0], "Error initialising the generator: File error during load:\n"
                                          "cannot open lua/generator.lua: No such file or directory");
        EXPECT_TRUE(parentedToFrame);
        const bool slowly = command.id == ID_GENERATE_SLOWLY;
        // While the box is up, Generate Slowly has both buttons disabled in themselves and
        // Generate New has neither.
        EXPECT_EQ(duringBox, (ButtonStates{!slowly, !slowly}));
        EXPECT_EQ(ButtonsOf(frame), (ButtonStates{true, true}));
        // The failed load leaves the fresh window's data.
        EXPECT_EQ(DataField(frame)->GetValue(), kInitialData);
    }
}

// Every level the script yields or returns reaches the display, and only Generate Slowly disables
// the buttons while it runs.
TEST(GenerationCommands, EveryStringIsShownAndOnlySlowlyDisablesTheButtons)
{
    for (const Command& command : {kGenerateNew, kGenerateSlowly})
    {
        SCOPED_TRACE(command.label);
        ShownFrame shown;
        MainFrame* frame = shown.frame;
        InstalledGenerator generator(ScriptFixture("yield_three_return_fourth.lua"));
        DisplayRecorder recorder(frame);
        std::vector<ButtonStates> duringYields;
        // Idle events arrive during the command's yields, so each sample shows the buttons
        // mid-run; Skip keeps the frame's own idle processing going.
        frame->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
            duringYields.push_back(ButtonsOf(frame));
            event.Skip();
        });
        ModalDialogRecorder boxes([](wxDialog*) { return wxID_OK; });

        ClickButton(frame, command.id);

        EXPECT_TRUE(boxes.shown.empty());
        // Three yields and the returned level: four displays, in order.
        EXPECT_EQ(recorder.Displays(), (std::vector<std::string>{LevelWithSolidCells(1), LevelWithSolidCells(2),
                                                                 LevelWithSolidCells(3), LevelWithSolidCells(4)}));
        const bool slowly = command.id == ID_GENERATE_SLOWLY;
        // With no sample, the loop below would pass on nothing.
        ASSERT_FALSE(duringYields.empty());
        for (const ButtonStates& states : duringYields)
            EXPECT_EQ(states, (ButtonStates{!slowly, !slowly}));
        EXPECT_EQ(ButtonsOf(frame), (ButtonStates{true, true}));
    }
}

// Each of the ten yielded levels is painted and on screen, in order, before the script resumes.
TEST(GenerationCommands, EveryYieldedLevelIsPaintedBeforeTheScriptGoesOn)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    InstalledGenerator generator(ScriptFixture("yield_ten_levels.lua"));
    MapPreviewPanel* preview = PreviewOf(frame);
    ASSERT_NE(preview, nullptr);
    // How many cells of column 1 the model held solid at each paint. GTK
    // may paint a level a second time on its own frame clock, so a repeat
    // of the previous paint is left out.
    std::vector<int> paintedLevels;
    // Counts, at each paint, the border cells from row 1 down in column 1 of the model; a level
    // with three solid cells there gives 3.
    const auto recordPaint = [&](wxPaintEvent& event) {
        int solid = 0;
        while (frame->GetLevelMap()->GetTile(1, solid + 1) == kBorderCell)
            ++solid;
        if (paintedLevels.empty() || paintedLevels.back() != solid)
            paintedLevels.push_back(solid);
        event.Skip();
    };
    preview->Bind(wxEVT_PAINT, recordPaint);
    // What the screen shows while each level's events run, before the
    // script is resumed: the solid cells of column 1 end where they should.
    std::vector<int> shownLevels;
    // The same count read from the screen: the client area is captured at each idle event and
    // column 1 scanned for inked cells from row 1, at most 23 of them.
    const auto recordShown = [&](wxIdleEvent& event) {
        const wxBitmap onScreen = CaptureClientArea(preview);
        int solid = 0;
        while (solid < 23 && CellHasInk(onScreen, 1, solid + 1))
            ++solid;
        if (shownLevels.empty() || shownLevels.back() != solid)
            shownLevels.push_back(solid);
        event.Skip();
    };
    frame->Bind(wxEVT_IDLE, recordShown);

    ClickButton(frame, ID_GENERATE_SLOWLY);
    // The frame outlives this scope's variables and still paints while it
    // is destroyed; the handlers must not run on them then.
    preview->Unbind(wxEVT_PAINT, recordPaint);
    frame->Unbind(wxEVT_IDLE, recordShown);

    // Ten distinct counts, one per level, so no level went unpainted or was painted out of order.
    EXPECT_EQ(paintedLevels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The screen matched each level as well, so every paint reached the screen before the script
    // went on.
    EXPECT_EQ(shownLevels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The fixture writes the feedback speed it sees into the author field from its main chunk and into
// the name field from its later, generating call: nil in the main chunk under both commands, and
// nil or 1 in the later call.
TEST(GenerationCommands, FeedbackSpeedIsOneOnlyUnderGenerateSlowly)
{
    const struct Case
    {
        Command command;
        const char* seenByGenerate;
    } cases[] = {{kGenerateNew, "nil"}, {kGenerateSlowly, "1"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command.label);
        ShownFrame shown;
        InstalledGenerator generator(ScriptFixture("feedback_speed.lua"));
        ClickButton(shown.frame, c.command.id);
        EXPECT_EQ(shown.frame->GetAuthorCtrl()->GetValue(), "nil"); // as the main chunk saw it
        EXPECT_EQ(shown.frame->GetNameCtrl()->GetValue(), c.seenByGenerate);
    }
}

// A script error after a yield is reported with its full traceback, and the level yielded before
// it stays shown.
TEST(GenerationCommands, RunErrorBoxKeepsTheLevelShownBefore)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    InstalledGenerator generator(ScriptFixture("generate_error_after_yield.lua"));
    // ChangeValue sets the name without sending a text-change event, playing the part of a user's
    // edit left in the field.
    frame->GetNameCtrl()->ChangeValue("my level");
    ButtonStates duringBox{};
    ModalDialogRecorder recorder([&](wxDialog*) {
        duringBox = ButtonsOf(frame);
        return wxID_OK;
    });

    ClickButton(frame, ID_GENERATE_SLOWLY);

    ASSERT_EQ(recorder.shown.size(), 1u);
    ExpectErrorBox(recorder.shown[0],
                   "Error running the generator: Runtime error:\nlua/generator.lua:3: no room for the exit\n"
                   "stack traceback:\n\t[C]: in function 'error'\n\tlua/generator.lua:3: in function 'placeExit'\n"
                   "\tlua/generator.lua:8: in function <lua/generator.lua:6>");
    // Generate Slowly has both buttons disabled while the error box is up.
    EXPECT_EQ(duringBox, (ButtonStates{false, false}));
    EXPECT_EQ(ButtonsOf(frame), (ButtonStates{true, true}));
    // The last level yielded before the error.
    EXPECT_EQ(DataField(frame)->GetValue(), LevelWithSolidCells(6));
    // The user's edit survives: the script never called setName.
    EXPECT_EQ(frame->GetNameCtrl()->GetValue(), "my level");
}

// An interpreter that cannot be created is reported as a load error, and the data stays as it was.
TEST(GenerationCommands, InterpreterThatCannotBeCreatedShowsTheLoadErrorBox)
{
    ShownFrame shown;
    InstalledGenerator generator(ScriptFixture("return_without_yield.lua"));
    ModalDialogRecorder recorder([](wxDialog*) { return wxID_OK; });
    ScriptMemoryLimits noMemory;
    // Allocation fails from the very first one, so the interpreter cannot even be created.
    noMemory.failFromAllocation = 0;
    // Given to the frame before the click, which builds its interpreter under these limits.
    shown.frame->UseScriptMemoryLimits(noMemory);
    ClickButton(shown.frame, ID_GENERATE_NEW);
    ASSERT_EQ(recorder.shown.size(), 1u);
    ExpectErrorBox(recorder.shown[0], "Error initialising the generator: Memory error during load:\nnot enough memory");
    EXPECT_EQ(DataField(shown.frame)->GetValue(), kInitialData);
}

// Two runs in a row of the same script must give different integer names, so the numbers it draws
// differ from one command to the next.
TEST(GenerationCommands, EachCommandDrawsDifferentRandomNumbers)
{
    ShownFrame shown;
    InstalledGenerator generator(ScriptFixture("random_name.lua"));
    ClickButton(shown.frame, ID_GENERATE_NEW);
    const wxString first = shown.frame->GetNameCtrl()->GetValue();
    ClickButton(shown.frame, ID_GENERATE_NEW);
    const wxString second = shown.frame->GetNameCtrl()->GetValue();
    long number = 0;
    EXPECT_TRUE(first.ToLong(&number)) << first;
    EXPECT_TRUE(second.ToLong(&number)) << second;
    EXPECT_NE(first, second);
}

// An overlay set by a command that shows no level waits in the model, is drawn with the next level
// a later command shows, and gives way to a later overlay.
TEST(GenerationCommands, OverlayAppearsWithTheNextLevelAndOutlivesTheCommand)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    InstalledGenerator generator(ScriptFixture("overlay_set_without_level.lua"));
    ClickButton(frame, ID_GENERATE_NEW);
    // Set, but nothing was applied, so nothing was redrawn.
    EXPECT_EQ(frame->GetLevelMap()->GetOverlayText(1, 1), "#");
    EXPECT_FALSE(CellHasInk(ShownPreview(frame), 1, 1));

    // A later command that only shows a level shows the overlay with it.
    generator.Replace(ScriptFixture("level_without_overlay.lua"));
    ClickButton(frame, ID_GENERATE_NEW);
    EXPECT_TRUE(CellHasInk(ShownPreview(frame), 1, 1));
    EXPECT_TRUE(CellHasInk(ShownPreview(frame), 1, 2));
    EXPECT_FALSE(CellHasInk(ShownPreview(frame), 1, 3));

    // A new overlay, set from a table, takes over, and cell 1,1 loses its ink.
    generator.Replace(ScriptFixture("overlay_from_table.lua"));
    ClickButton(frame, ID_GENERATE_NEW);
    EXPECT_FALSE(CellHasInk(ShownPreview(frame), 1, 1));
}

// Clicking either button during a command starts nothing, and the buttons work again once it ends.
TEST(GenerationCommands, ClicksDuringACommandStartNothing)
{
    for (const Command& command : {kGenerateNew, kGenerateSlowly})
    {
        SCOPED_TRACE(command.label);
        ShownFrame shown;
        MainFrame* frame = shown.frame;
        InstalledGenerator generator(ScriptFixture("yield_three_return_fourth.lua"));
        DisplayRecorder recorder(frame);
        bool clicked = false;
        // Acts on the first idle event only, which comes while the command is yielding.
        frame->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
            // Skip comes first so the early return below still lets the frame's idle processing
            // run.
            event.Skip();
            if (clicked)
                return;
            clicked = true;
            ClickGenerateButtonsAgain(frame, generator);
        });

        ClickButton(frame, command.id);

        EXPECT_TRUE(clicked);
        // Only the four displays of the running script, none from the marking one.
        EXPECT_EQ(recorder.Displays(), (std::vector<std::string>{LevelWithSolidCells(1), LevelWithSolidCells(2),
                                                                 LevelWithSolidCells(3), LevelWithSolidCells(4)}));
        ExpectNoNestedCommandRan(frame);

        // Once the command has ended, the buttons work again.
        ClickButton(frame, ID_GENERATE_NEW);
        // The marking script, still installed, ran this time.
        EXPECT_EQ(frame->GetAuthorCtrl()->GetValue(), "nested command ran");
    }
}

// Closing the window mid-command lets the script finish on a living window and destroys the window
// only afterwards.
TEST(GenerationCommands, CloseRequestedDuringACommandWaitsForItsEnd)
{
    // Made by hand instead of with ShownFrame, whose destructor would destroy a frame this test
    // already closes.
    auto* frame = new MainFrame("Vellmora Level Generator", wxDefaultPosition, wxDefaultSize);
    frame->Show();
    DrainEvents();
    // Becomes null once the frame is deleted, so the test can ask whether it still lives without
    // touching it.
    wxWeakRef<MainFrame> alive(frame);
    InstalledGenerator generator(ScriptFixture("yield_three_return_fourth.lua"));
    bool closed = false;
    frame->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
        event.Skip();
        if (!closed)
        {
            closed = true;
            // Close(true) forces the close, so the frame cannot veto it.
            frame->Close(true);
        }
    });

    ClickButton(frame, ID_GENERATE_SLOWLY);

    // The script ran to its end on a living window...
    ASSERT_TRUE(closed);
    ASSERT_TRUE(alive);
    EXPECT_EQ(DataField(frame)->GetValue(), LevelWithSolidCells(4));
    // ...which goes once the command is over.
    DrainEvents();
    EXPECT_FALSE(alive);
}

// A close from the window manager during Generate New's safe yield is ignored: the window lives
// on, stays shown, and the command finishes.
TEST(GenerationCommands, WindowManagerCloseIsIgnoredDuringTheSafeYield)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    InstalledGenerator generator(ScriptFixture("yield_three_return_fourth.lua"));
    // What the window manager's close button does: ask GTK to close the
    // window, which sends it a delete event.
    auto* requestClose = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_window_close"));
    ASSERT_NE(requestClose, nullptr);
    bool requested = false;
    frame->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
        event.Skip();
        if (!requested)
        {
            requested = true;
            requestClose(frame->GetHandle());
        }
    });
    wxWeakRef<MainFrame> alive(frame);

    ClickButton(frame, ID_GENERATE_NEW);
    // Drains any events left, so a close that had been queued rather than refused would have run
    // before the checks.
    DrainEvents();

    EXPECT_TRUE(requested);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(DataField(frame)->GetValue(), LevelWithSolidCells(4));
}

// The real generator, under both commands, makes a well-formed level, names it and leaves the
// author.
TEST(GenerationCommands, BundledGeneratorMakesALevel)
{
    const struct Case
    {
        Command command;
        bool showsProgress;
    } cases[] = {{kGenerateNew, false}, {kGenerateSlowly, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command.label);
        ShownFrame shown;
        MainFrame* frame = shown.frame;
        // The bundled script from the source tree, not a fixture.
        InstalledGenerator generator(std::string(VELLMORA_SOURCE_DIR) + "/lua/generator.lua");
        DisplayRecorder recorder(frame);
        ModalDialogRecorder boxes([](wxDialog*) { return wxID_OK; });
        // The generator names the level but leaves its author to the user.
        frame->GetAuthorCtrl()->SetValue("a designer");

        ClickButton(frame, c.command.id);

        EXPECT_TRUE(boxes.shown.empty());
        // Generate Slowly shows at least 15 stages; Generate New only the returned level.
        if (c.showsProgress)
            EXPECT_GE(recorder.Displays().size(), 15u);
        else
            EXPECT_EQ(recorder.Displays().size(), 1u);

        // A well-formed level with a start, an exit and gems.
        const std::string data = DataField(frame)->GetValue().utf8_string();
        const LevelDataVerdict verdict = CheckLevelData(data);
        // On failure, the offset and reason of the problem found are printed.
        EXPECT_TRUE(verdict.valid) << verdict.offset << ": " << verdict.reason;
        // The object section after the tiles and '|', with a '!' put in front so that the first
        // record, like every later one, follows a '!', and a search for '!' plus a code matches
        // only at the start of a record.
        const std::string records = "!" + data.substr(kInteriorCellCount + 1);
        // Each of these codes must open at least one record.
        EXPECT_NE(records.find("!5,"), std::string::npos);
        EXPECT_NE(records.find("!1^"), std::string::npos);
        EXPECT_NE(records.find("!0,"), std::string::npos);
        EXPECT_TRUE(frame->GetNameCtrl()->GetValue().Contains("(seed ")) << frame->GetNameCtrl()->GetValue();
        // The map holds the tiles that the Data field shows.
        for (int index = 0; index < kInteriorCellCount; ++index)
        {
            // The data runs column by column: index / rows gives the column and index % rows the
            // row, so an index equal to rows is the top interior row of the second interior
            // column.
            const int rows = kLastInteriorRow - kFirstInteriorRow + 1;
            // kTileAlphabet turns a tile number from the map into the character the data uses.
            EXPECT_EQ(kTileAlphabet[frame->GetLevelMap()->GetTile(kFirstInteriorColumn + index / rows,
                                                                  kFirstInteriorRow + index % rows)],
                      data[index])
                << index;
        }
        EXPECT_EQ(frame->GetAuthorCtrl()->GetValue(), "a designer");
    }
}

// The watchdog in the window, on a clock that moves a second at every
// watchdog check: the question comes at the eighth check of a stretch.

TEST(GenerationCommands, RunawayScriptAbortedOnYes)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    // From here on the frame's watchdog reads this clock.
    FakeScriptClock clock(1000);
    frame->UseScriptClock(clock);
    InstalledGenerator generator(ScriptFixture("runaway_after_yield.lua"));
    std::vector<ButtonStates> duringBoxes;
    // The first box is the watchdog question: while it is up, the test tries both buttons with the
    // marking script installed, then answers Yes; the error box that follows gets OK.
    ModalDialogRecorder recorder([&](wxDialog*) {
        duringBoxes.push_back(ButtonsOf(frame));
        if (duringBoxes.size() == 1)
        {
            ClickGenerateButtonsAgain(frame, generator);
            return wxID_YES;
        }
        return wxID_OK;
    });

    ClickButton(frame, ID_GENERATE_SLOWLY);

    ASSERT_EQ(recorder.shown.size(), 2u);
    ExpectWatchdogQuestion(recorder.shown[0]);
    ExpectErrorBox(recorder.shown[1], "Error running the generator: Script aborted");
    // Both boxes came up with both buttons disabled.
    EXPECT_EQ(duringBoxes, (std::vector<ButtonStates>{{false, false}, {false, false}}));
    EXPECT_EQ(ButtonsOf(frame), (ButtonStates{true, true}));
    // The last level yielded before the abort stays.
    EXPECT_EQ(DataField(frame)->GetValue(), LevelWithSolidCells(7));
    // The clicks made during the question started nothing.
    ExpectNoNestedCommandRan(frame);
}

// No lets the script go on to its end: it sets the author and returns its level, and no error box
// follows.
TEST(GenerationCommands, SlowScriptGoesOnAfterNo)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    FakeScriptClock clock(1000);
    frame->UseScriptClock(clock);
    InstalledGenerator generator(ScriptFixture("slow_then_return.lua"));
    ModalDialogRecorder recorder([](wxDialog*) { return wxID_NO; });

    ClickButton(frame, ID_GENERATE_NEW);

    ASSERT_EQ(recorder.shown.size(), 1u);
    ExpectWatchdogQuestion(recorder.shown[0]);
    EXPECT_EQ(frame->GetAuthorCtrl()->GetValue(), "went on after the question");
    EXPECT_EQ(DataField(frame)->GetValue(), LevelWithSolidCells(8));
}

// A runaway main chunk is caught while loading: Yes aborts it, and the abort is reported as a load
// error.
TEST(GenerationCommands, RunawayMainChunkAbortedOnYes)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    FakeScriptClock clock(1000);
    frame->UseScriptClock(clock);
    InstalledGenerator generator(ScriptFixture("runaway_main_chunk.lua"));
    // Yes to the Yes/No question, OK to anything else; every recorded box is taken for a
    // wxMessageDialog.
    ModalDialogRecorder recorder([](wxDialog* dialog) {
        return dynamic_cast<wxMessageDialog*>(dialog)->GetMessageDialogStyle() & wxYES_NO ? wxID_YES : wxID_OK;
    });

    ClickButton(frame, ID_GENERATE_NEW);

    ASSERT_EQ(recorder.shown.size(), 2u);
    ExpectWatchdogQuestion(recorder.shown[0]);
    ExpectErrorBox(recorder.shown[1], "Error initialising the generator: Script aborted");
    // Nothing was applied.
    EXPECT_EQ(DataField(frame)->GetValue(), kInitialData);
}
