#pragma once

class MainFrame;
class wxTextCtrl;

// Helpers for tests that drive the real main window.

// A shown main window, destroyed at the end of the test.
struct ShownFrame
{
    ShownFrame();
    ~ShownFrame();
    MainFrame* frame;
};

// The Data field of frame.
wxTextCtrl* DataField(MainFrame* frame);

// Delivers a button click on the button with id, as the toolkit does when
// the user clicks it: the event reaches the button, then the frame.
void ClickButton(MainFrame* frame, int id);
