/*
 * Checks the main frame as a user sees it: title and window style, the order and initial texts of
 * its labels, fields and buttons, the preview panel's size and painted pixels, the warning about
 * missing files, and UTF-8 decoding of name and author. Each test builds a shown frame through
 * ShownFrame and reads the widgets back through ChildrenOfType in their order. Dialogs are
 * captured by ModalDialogRecorder and toolkit log errors by LoggedErrorCounter, so nothing waits
 * on the user.
 */
#include <memory>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "level/LevelGeometry.h"
#include "app/MapPreviewPanel.h"
#include "tests/FrameTestSupport.h"
#include "tests/TestSupport.h"

TEST(MainWindow, TitleAndFixedSizeStyle)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    EXPECT_EQ(frame->GetTitle(), "Vellmora Level Generator");
    EXPECT_EQ(frame->GetName(), "frame");
    const long style = frame->GetWindowStyleFlag();
    // The exact flag word is pinned, then the bits that make the frame fixed-size are checked one
    // by one: no resize border and no maximize box, but minimize and close boxes.
    EXPECT_EQ(style, 0x20401C00);
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    EXPECT_TRUE(style & wxMINIMIZE_BOX);
    EXPECT_TRUE(style & wxCLOSE_BOX);
    // The frame is exactly as large as its layout needs, and no smaller.
    EXPECT_EQ(frame->GetClientSize(), frame->GetSizer()->GetMinSize());
    // The minimum size equals the size, so the frame cannot be shrunk below its layout.
    EXPECT_EQ(frame->GetMinSize(), frame->GetSize());
}

TEST(MainWindow, ControlsInOrderWithInitialTexts)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;

    const auto labels = ChildrenOfType<wxStaticText>(frame);
    std::vector<wxString> labelTexts;
    for (wxStaticText* label : labels)
        if (!dynamic_cast<wxStaticBox*>(label))
            labelTexts.push_back(label->GetLabel());
    EXPECT_EQ(labelTexts, (std::vector<wxString>{"Name", "Author", "Data"}));

    const auto boxes = ChildrenOfType<wxStaticBox>(frame);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->GetLabel(), "Map Preview");
    EXPECT_EQ(boxes[1]->GetLabel(), "Attributes");
    EXPECT_EQ(boxes[2]->GetLabel(), "Commands");

    const auto fields = ChildrenOfType<wxTextCtrl>(frame);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], frame->GetNameCtrl());
    EXPECT_EQ(fields[1], frame->GetAuthorCtrl());
    EXPECT_EQ(fields[0]->GetValue(), "empty map");
    EXPECT_EQ(fields[1]->GetValue(), "nobody");
    // The data field starts as 713 '0' characters, one per interior cell.
    EXPECT_EQ(fields[2]->GetValue(), wxString('0', kInteriorCellCount));
    for (wxTextCtrl* field : fields)
    {
        EXPECT_TRUE(field->IsSingleLine());
        EXPECT_TRUE(field->IsEditable());
    }

    const auto buttons = ChildrenOfType<wxButton>(frame);
    ASSERT_EQ(buttons.size(), 4u);
    const struct
    {
        int id;
        const char* label;
    } expected[] = {{6000, "Generate New Level"}, {6001, "Generate Slowly"},
                    {6002, "Copy Data to Clipboard"}, {6003, "Add to Userlevels"}};
    // The command buttons carry IDs 6000 to 6003 in the order they appear.
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(buttons[i]->GetId(), expected[i].id);
        EXPECT_EQ(buttons[i]->GetLabel(), expected[i].label);
        if (i > 0) // left to right, in one row
        {
            EXPECT_GT(buttons[i]->GetPosition().x, buttons[i - 1]->GetPosition().x);
            EXPECT_EQ(buttons[i]->GetPosition().y, buttons[0]->GetPosition().y);
        }
    }
    // The frame's background matches the buttons' background colour.
    EXPECT_EQ(frame->GetBackgroundColour(), buttons[0]->GetBackgroundColour());
}

TEST(MainWindow, PreviewIs792By600AboveFieldsAndButtons)
{
    ShownFrame shown;
    const auto panels = ChildrenOfType<MapPreviewPanel>(shown.frame);
    ASSERT_EQ(panels.size(), 1u);
    MapPreviewPanel* preview = panels[0];
    EXPECT_EQ(preview->GetSize(), wxSize(792, 600));
    EXPECT_EQ(preview->GetClientSize(), wxSize(792, 600));
    EXPECT_EQ(preview->GetName(), "panel");
    // The preview's bottom edge lies above the name field.
    EXPECT_LT(preview->GetPosition().y + 600, shown.frame->GetNameCtrl()->GetPosition().y);
    // The fields stretch to the width that the preview sets.
    EXPECT_GT(shown.frame->GetNameCtrl()->GetSize().x, 600);
}

TEST(MainWindow, PaintCopiesTheMapBitmapToTheScreen)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    MapPreviewPanel* preview = ChildrenOfType<MapPreviewPanel>(frame)[0];

    // Put a known picture into the map through the model and let it paint.
    frame->GetLevelMap()->SetOverlayText("");
    // An empty overlay text leaves no glyphs on the map, so the rendered bitmap shows only tiles
    // and background.
    ASSERT_TRUE(frame->RenderMap());
    preview->Refresh();
    preview->Update();
    // Refresh, Update and draining the event queue make the paint handler run before the client
    // area is captured.
    DrainEvents();

    const wxBitmap onScreen = CaptureClientArea(preview);
    // The border ring is solid dark tiles, the interior the background colour.
    EXPECT_EQ(PixelAt(onScreen, 5, 5), wxColour(122, 122, 136));
    // Both corners fall in the border ring; (400, 300) and (24, 24) lie in the interior.
    EXPECT_EQ(PixelAt(onScreen, 791, 599), wxColour(122, 122, 136));
    EXPECT_EQ(PixelAt(onScreen, 400, 300), wxColour(202, 202, 208));
    EXPECT_EQ(PixelAt(onScreen, 24, 24), wxColour(202, 202, 208));
}

namespace
{
// Counts the errors logged through the toolkit while it lives.
class LoggedErrorCounter : public wxLog
{
public:
    // Installs itself as the active log target and keeps the previous one, which the destructor
    // reinstates; it never deletes it.
    LoggedErrorCounter() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LoggedErrorCounter() override { wxLog::SetActiveTarget(m_previous); }
    int errors = 0;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString&) override
    {
        // Lower levels are more severe, so this counts errors and anything worse.
        if (level <= wxLOG_Error)
            ++errors;
    }

private:
    wxLog* m_previous;
};
} // namespace

TEST(MainWindow, StartedAwayFromItsFilesSaysOnceWhatIsMissingWhere)
{
    // Running from a temporary working directory makes both sheets and the script unreachable;
    // every modal box is answered with OK at once.
    TempWorkingDirectory elsewhere;
    LoggedErrorCounter log;
    ModalDialogRecorder boxes([](wxDialog*) { return wxID_OK; });
    ShownFrame shown;
    shown.frame->ReportMissingFiles();
    DrainEvents();

    // The missing files are reported in one warning box that names each file, the repository root
    // and the current directory, and not through a toolkit error per sheet.
    EXPECT_EQ(log.errors, 0) << "no box of the toolkit's own for each sheet";
    ASSERT_EQ(boxes.shown.size(), 1u);
    const wxString message = boxes.shown[0].message;
    for (const char* expected : {"objects1.png", "objects2.png", "lua/generator.lua", "repository root"})
        EXPECT_TRUE(message.Contains(expected)) << expected << " in " << message;
    EXPECT_TRUE(message.Contains(wxGetCwd())) << message;
    EXPECT_EQ(boxes.shown[0].style & wxICON_WARNING, wxICON_WARNING);
}

TEST(MainWindow, StartedFromTheRepositoryRootSaysNothingAboutFiles)
{
    ModalDialogRecorder boxes([](wxDialog*) { return wxID_OK; });
    ShownFrame shown;
    shown.frame->ReportMissingFiles();
    DrainEvents();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(MainWindow, NameAndAuthorFromScriptsAreDecodedAsUtf8)
{
    const struct Case
    {
        const char* text;
        const wchar_t* shown;
    } cases[] = {
        {"Grüße", L"Gr\u00FC\u00DFe"}, {"x\xFFy", L""}, {nullptr, L""}, {"42", L"42"},
    };
    // One frame serves all cases, so each call must replace the previous value; invalid UTF-8 and
    // a null pointer both give an empty field.
    ShownFrame shown;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        shown.frame->SetLevelName(c.text);
        shown.frame->SetLevelAuthor(c.text);
        EXPECT_EQ(shown.frame->GetNameCtrl()->GetValue(), wxString(c.shown));
        EXPECT_EQ(shown.frame->GetAuthorCtrl()->GetValue(), wxString(c.shown));
    }
}
