#pragma once

#include <string>
#include <vector>

#include "tests/FrameTestSupport.h"
#include "tests/TestSupport.h"

class MainFrame;
class wxBitmap;
class wxIdleEvent;
class wxTextCtrl;

// What the map preview shows on screen, once the area that it has marked for
// repainting has been painted: GTK paints on its next frame, which neither a
// safe yield nor a drain of the event queue need reach, so this forces it.
wxBitmap ShownPreview(MainFrame* frame);

// True when a captured preview shows anything but the map background in
// cell (column, row).
bool CellHasInk(const wxBitmap& preview, int column, int row);

// The level data string of an otherwise empty level whose column 1 has
// solidCells solid cells from the top: distinct strings for fixtures to show.
std::string LevelWithSolidCells(int solidCells);

// The path of a fixture script in tests/scripts/.
std::string ScriptFixture(const std::string& name);

// What the Data, Name and Author fields showed at one moment, as UTF-8.
struct FieldSnapshot
{
    std::string data;
    std::string name;
    std::string author;
    bool operator==(const FieldSnapshot& other) const
    {
        return data == other.data && name == other.name && author == other.author;
    }
};

// Records what the text fields show each time idle events reach the frame,
// which happens at every safe yield of ApplyLevelData. A repeat of the
// previous record is left out, since one yield may deliver several idle
// events.
class DisplayRecorder
{
public:
    explicit DisplayRecorder(MainFrame* frame);
    ~DisplayRecorder();
    std::vector<FieldSnapshot> snapshots;
    // The Data field of every snapshot, in order.
    std::vector<std::string> Displays() const;

private:
    void OnIdle(wxIdleEvent& event);
    MainFrame* m_pFrame;
};

// Makes a fresh directory holding lua/generator.lua, a copy of the script
// at scriptPath, the working directory until the end of the test, so that
// the generation commands find it under their fixed relative path.
class InstalledGenerator
{
public:
    explicit InstalledGenerator(const std::string& scriptPath);
    // Replaces the installed script by a copy of another one.
    void Replace(const std::string& scriptPath);
    // Replaces it by a script given as text.
    void ReplaceText(const std::string& script);
    const std::string& Directory() const { return m_dir.Path(); }

private:
    TempWorkingDirectory m_dir;
};
