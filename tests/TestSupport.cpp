/*
 * Shared test machinery. The assertion handler and ExpectToolkitAssertion share two file-level
 * variables, so a test can count toolkit assertions instead of failing on them.
 * ModalDialogRecorder records each modal dialog and answers it through a function the caller
 * supplies. The rest covers screen capture, event draining, temporary and working directories, and
 * whole-file reads and writes.
 */
#include "tests/TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/dir.h>
#include <wx/window.h>

namespace
{
// Assertions swallowed since the current ExpectToolkitAssertion began; Count returns it.
int g_expectedAssertions = 0;
// True only from an ExpectToolkitAssertion's construction to its destruction.
bool g_expectingAssertions = false;
} // namespace

// Installed by the test main: a toolkit assertion fails the running test
// instead of popping up a dialog, unless a test asked for it.
void TestAssertHandler(const wxString& file, int line, const wxString& func,
                       const wxString& cond, const wxString& msg)
{
    if (g_expectingAssertions)
    {
        ++g_expectedAssertions;
        return;
    }
    // Reported at the assertion's own file and line, so the failure points into the toolkit source
    // rather than here.
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

ExpectToolkitAssertion::ExpectToolkitAssertion()
{
    g_expectingAssertions = true;
    // The count resets at the start, so Count covers this scope only.
    g_expectedAssertions = 0;
}

ExpectToolkitAssertion::~ExpectToolkitAssertion()
{
    g_expectingAssertions = false;
}

int ExpectToolkitAssertion::Count() const
{
    return g_expectedAssertions;
}

ModalDialogRecorder::ModalDialogRecorder(std::function<int(wxDialog*)> answer)
    : m_answer(std::move(answer))
{
    // Registers the hook until the destructor removes it; from then on each modal dialog goes
    // through Enter.
    Register();
}

ModalDialogRecorder::~ModalDialogRecorder()
{
    Unregister();
}

int ModalDialogRecorder::Enter(wxDialog* dialog)
{
    ShownDialog seen;
    // Message boxes are tried first, then file dialogs; any other dialog keeps only its title,
    // under kind "other".
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
    {
        seen.kind = "message";
        seen.message = box->GetMessage();
        seen.title = box->GetTitle();
        seen.style = box->GetMessageDialogStyle();
    }
    else if (auto* selector = dynamic_cast<wxFileDialog*>(dialog))
    {
        seen.kind = "file";
        seen.message = selector->GetMessage();
        seen.title = selector->GetTitle();
        seen.style = selector->GetWindowStyle();
        seen.wildcard = selector->GetWildcard();
        seen.defaultFile = selector->GetFilename();
        seen.directory = selector->GetDirectory();
    }
    else
    {
        seen.kind = "other";
        seen.title = dialog->GetTitle();
    }
    shown.push_back(seen);
    // Recorded before answering, so shown holds the dialog whatever the answer function does.
    return m_answer(dialog);
}

void ModalDialogRecorder::Exit(wxDialog*)
{
}

std::function<int(wxDialog*)> ChooseFile(const std::string& path)
{
    // path is captured by value, so the function stays usable after the caller's string is gone.
    return [path](wxDialog* dialog) {
        if (auto* selector = dynamic_cast<wxFileDialog*>(dialog))
        {
            // GTK selects the file only once it has read the folder, which
            // happens in the event loop of a dialog that is never shown.
            selector->SetPath(path);
            // Up to 50 calls to DrainEvents, each of 20 rounds, stopping as soon as the path reads
            // back.
            for (int round = 0; round < 50 && selector->GetPath() != path; ++round)
                DrainEvents();
        }
        // OK is returned even when the path never read back.
        return static_cast<int>(wxID_OK);
    };
}

wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    // The whole bitmap is converted to read one pixel.
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxBitmap CaptureClientArea(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap copy(size.x, size.y, 24);
    wxClientDC screen(window);
    wxMemoryDC dc(copy);
    // Copies what the screen shows at this moment, so a window that has not painted yet gives
    // whatever is there.
    dc.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    // Deselecting the bitmap ends the memory DC's hold on it before it is returned.
    dc.SelectObject(wxNullBitmap);
    return copy;
}

void DrainEvents()
{
    // Twenty rounds, since handling one event can queue more: each round runs pending posted
    // events, dispatches native ones, then yields.
    for (int round = 0; round < 20; ++round)
    {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending())
            wxTheApp->Dispatch();
        // With true, Yield does nothing when already inside a yield, rather than asserting.
        wxTheApp->Yield(true);
    }
}

TempDir::TempDir()
{
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/vellmora-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    // On failure the path stays empty, which the destructor takes as nothing to remove.
    m_path = made ? made : "";
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

// The previous directory is captured in the initialiser, before the change.
ScopedWorkingDirectory::ScopedWorkingDirectory(const std::string& path) : m_previous(wxGetCwd())
{
    EXPECT_TRUE(wxSetWorkingDirectory(path)) << path;
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    // A failed restore marks the test as failed without throwing from the destructor.
    EXPECT_TRUE(wxSetWorkingDirectory(m_previous));
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // Streaming rdbuf copies the whole file; a file that cannot be opened gives an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    // Binary mode writes the bytes as they are, into a file truncated on opening.
    out << bytes;
}
