#include "tests/FrameTestSupport.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "tests/TestSupport.h"

ShownFrame::ShownFrame() : frame(new MainFrame("Vellmora Level Generator", wxDefaultPosition, wxDefaultSize))
{
    frame->Show();
    frame->Raise();
    DrainEvents();
}

ShownFrame::~ShownFrame()
{
    frame->Destroy();
    DrainEvents();
}

wxTextCtrl* DataField(MainFrame* frame)
{
    std::vector<wxTextCtrl*> fields;
    for (wxWindow* child : frame->GetChildren())
        if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            fields.push_back(field);
    EXPECT_EQ(fields.size(), 3u);
    return fields.size() == 3 ? fields[2] : nullptr;
}

void ClickButton(MainFrame* frame, int id)
{
    auto* button = dynamic_cast<wxButton*>(frame->FindWindow(id));
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}
