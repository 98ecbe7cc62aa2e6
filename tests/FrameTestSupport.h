#pragma once

#include <vector>

#include <wx/window.h>

class MainFrame;
class MapPreviewPanel;
class wxTextCtrl;

// Helpers for tests that drive the real main window.

// A shown main window, destroyed at the end of the test.
struct ShownFrame
{
    ShownFrame();
    ~ShownFrame();
    MainFrame* frame;
};

// The direct children of parent that are of type T, in window order.
template <typename T>
std::vector<T*> ChildrenOfType(wxWindow* parent)
{
    std::vector<T*> found;
    for (wxWindow* child : parent->GetChildren())
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    return found;
}

// The Data field of frame.
wxTextCtrl* DataField(MainFrame* frame);

// The map preview panel of frame.
MapPreviewPanel* PreviewOf(MainFrame* frame);

// Delivers a button click on the button with id, as the toolkit does when
// the user clicks it: the event reaches the button, then the frame.
void ClickButton(MainFrame* frame, int id);
