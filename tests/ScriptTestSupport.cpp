/*
 * Helpers for script tests. ShownPreview forces the frame's preview to repaint and copies it off
 * the screen, and CellHasInk then reads one kCellSize square of that copy against the background
 * colour. DisplayRecorder hooks the frame's idle events from construction to destruction and
 * stores a FieldSnapshot only when the fields changed, so it must not outlive the frame.
 * InstalledGenerator owns a temporary working directory and rewrites lua/generator.lua in it
 * whenever a test swaps scripts.
 */
#include "tests/ScriptTestSupport.h"


#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "app/MapPreviewPanel.h"
#include "level/LevelGeometry.h"
#include "tests/TestSupport.h"

wxBitmap ShownPreview(MainFrame* frame)
{
    MapPreviewPanel* preview = PreviewOf(frame);
    // With no preview panel the result is a default bitmap, which IsOk reports as not valid.
    if (!preview)
        return wxBitmap();
    // Update paints the invalidated area now; draining afterwards lets the events it raised run
    // before the capture.
    preview->Update();
    DrainEvents();
    return CaptureClientArea(preview);
}

bool CellHasInk(const wxBitmap& preview, int column, int row)
{
    const wxImage image = preview.ConvertToImage();
    for (int y = row * kCellSize; y < (row + 1) * kCellSize; ++y)
        for (int x = column * kCellSize; x < (column + 1) * kCellSize; ++x)
            if (image.GetRed(x, y) != kBackgroundRed || image.GetGreen(x, y) != kBackgroundGreen
                || image.GetBlue(x, y) != kBackgroundBlue)
                return true;
    return false;
}

std::string LevelWithSolidCells(int solidCells)
{
    // E.g. solidCells 3 gives "111", then kInteriorCellCount minus 3 zeros, then a closing "|".
    return std::string(solidCells, '1') + std::string(kInteriorCellCount - solidCells, '0') + "|";
}

std::string ScriptFixture(const std::string& name)
{
    return std::string(VELLMORA_TEST_DIR) + "/scripts/" + name;
}

DisplayRecorder::DisplayRecorder(MainFrame* frame) : m_pFrame(frame)
{
    m_pFrame->Bind(wxEVT_IDLE, &DisplayRecorder::OnIdle, this);
}

DisplayRecorder::~DisplayRecorder()
{
    m_pFrame->Unbind(wxEVT_IDLE, &DisplayRecorder::OnIdle, this);
}

void DisplayRecorder::OnIdle(wxIdleEvent& event)
{
    const FieldSnapshot shown{DataField(m_pFrame)->GetValue().utf8_string(),
                              m_pFrame->GetNameCtrl()->GetValue().utf8_string(),
                              m_pFrame->GetAuthorCtrl()->GetValue().utf8_string()};
    // Comparing only with the last snapshot drops back-to-back repeats but keeps a state that
    // comes back after a different one.
    if (snapshots.empty() || !(snapshots.back() == shown))
        snapshots.push_back(shown);
    // Skip lets the frame's other idle handlers still run.
    event.Skip();
}

std::vector<std::string> DisplayRecorder::Displays() const
{
    std::vector<std::string> data;
    for (const FieldSnapshot& snapshot : snapshots)
        data.push_back(snapshot.data);
    return data;
}

InstalledGenerator::InstalledGenerator(const std::string& scriptPath)
{
    // The lua subdirectory must exist before Replace writes the script into it.
    EXPECT_TRUE(wxFileName::Mkdir(m_dir.File("lua")));
    Replace(scriptPath);
}

void InstalledGenerator::Replace(const std::string& scriptPath)
{
    const std::string script = ReadFileBytes(scriptPath);
    // An empty read means the file was missing or empty; the ASSERT returns from this function
    // only, so the previous script stays installed.
    ASSERT_FALSE(script.empty()) << scriptPath;
    ReplaceText(script);
}

void InstalledGenerator::ReplaceText(const std::string& script)
{
    WriteFileBytes(m_dir.File("lua/generator.lua"), script);
}
