#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/modalhook.h>
#include <wx/string.h>

class wxBitmap;
class wxDialog;
class wxWindow;

// While one of these lives, toolkit assertions are counted instead of
// failing the running test; the test then checks that one was raised.
class ExpectToolkitAssertion
{
public:
    ExpectToolkitAssertion();
    ~ExpectToolkitAssertion();
    int Count() const;
};

// What a modal box or file selector showed, as the test saw it.
struct ShownDialog
{
    wxString kind; // "message" or "file"
    wxString message;
    wxString title;
    long style = 0;
    wxString wildcard;    // file selector only
    wxString defaultFile; // file selector only
    wxString directory;   // file selector only
};

// Answers every modal dialog through the toolkit's modal hook, without
// showing it, and records what it was asked. answer decides the return
// code (wxID_YES, wxID_CANCEL, ...); it may also fill in a file dialog.
class ModalDialogRecorder : public wxModalDialogHook
{
public:
    explicit ModalDialogRecorder(std::function<int(wxDialog*)> answer);
    ~ModalDialogRecorder() override;

    std::vector<ShownDialog> shown;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::function<int(wxDialog*)> m_answer;
};

// An answer for ModalDialogRecorder: a file selector picks path and is
// confirmed; any other dialog is answered with OK.
std::function<int(wxDialog*)> ChooseFile(const std::string& path);

// The pixel at (x, y) of a bitmap.
wxColour PixelAt(const wxBitmap& bitmap, int x, int y);

// What the screen shows of window's client area, read back from the display.
wxBitmap CaptureClientArea(wxWindow* window);

// Lets pending events run until the queue is empty.
void DrainEvents();

// A fresh, empty directory for one test; removed with its contents by the
// destructor. The working directory is not changed.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Makes path the working directory while it lives, then goes back to the
// previous one. Tests run one to a process, so nothing else sees the change.
class ScopedWorkingDirectory
{
public:
    explicit ScopedWorkingDirectory(const std::string& path);
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    wxString m_previous;
};

// A fresh, empty directory that is the working directory while it lives.
class TempWorkingDirectory
{
public:
    const std::string& Path() const { return m_dir.Path(); }
    std::string File(const std::string& name) const { return m_dir.File(name); }

private:
    TempDir m_dir;
    ScopedWorkingDirectory m_workingDirectory{m_dir.Path()};
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
