/*
 * Makes and disposes of the real main window for tests, finds its Data field and preview panel
 * among its direct children, and delivers button clicks the way the toolkit does.
 */
#include "tests/FrameTestSupport.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "app/MapPreviewPanel.h"
#include "tests/TestSupport.h"

// Showing, raising and draining events first lets the window be mapped and laid out before a test
// touches it.
ShownFrame::ShownFrame() : frame(new MainFrame("Vellmora Level Generator", wxDefaultPosition, wxDefaultSize))
{
    frame->Show();
    frame->Raise();
    DrainEvents();
}

ShownFrame::~ShownFrame()
{
    // Destroy only schedules the deletion of a top-level window; draining events carries it out
    // before the next test.
    frame->Destroy();
    DrainEvents();
}

wxTextCtrl* DataField(MainFrame* frame)
{
    const std::vector<wxTextCtrl*> fields = ChildrenOfType<wxTextCtrl>(frame);
    EXPECT_EQ(fields.size(), 3u);
    // The Data field is the third text control in window order; with any other count the EXPECT
    // above records a failure and null is returned.
    return fields.size() == 3 ? fields[2] : nullptr;
}

MapPreviewPanel* PreviewOf(MainFrame* frame)
{
    const std::vector<MapPreviewPanel*> panels = ChildrenOfType<MapPreviewPanel>(frame);
    EXPECT_EQ(panels.size(), 1u);
    return panels.empty() ? nullptr : panels[0];
}

void ClickButton(MainFrame* frame, int id)
{
    auto* button = dynamic_cast<wxButton*>(frame->FindWindow(id));
    // ASSERT in a void function returns early, so no event is sent when no button has this id.
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // Sending to the button rather than the frame lets the event travel upward as a real click
    // does; it returns once every handler has run.
    button->ProcessWindowEvent(click);
}
