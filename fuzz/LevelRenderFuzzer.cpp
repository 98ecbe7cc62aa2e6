// Feeds a level data string to the parser and renders the result into a
// map-sized bitmap, as the main window does with what a script yields. The
// input up to its first NUL is the level data; the bytes after that NUL, if
// there is one, become the overlay text. A string that the strict level
// check accepts must also be read in full by the parser. Rendering needs a
// display: run it under xvfb-run (fuzz/run.sh does).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/debug.h>
#include <wx/filefn.h>

#include "level/LevelDataCheck.h"
#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "render/MapRenderer.h"
#include "tests/ToolkitSession.h"

namespace
{
// Built once: starting the toolkit and synthesising the atlas cost far more
// than one run.
struct RenderSetup
{
    MapRenderer renderer;
    wxBitmap target;
};

RenderSetup* g_setup = nullptr;

[[noreturn]] void SetUpFailed(const char* what)
{
    std::fprintf(stderr, "level fuzzer: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// A toolkit assertion is a finding: the default handler would ask in a
// dialog that no one answers.
void AbortOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion at %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
                 line, static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
    std::abort();
}

[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "level fuzzer: %s\n", what);
    std::abort();
}

// The strict check and the parser read the same format: what the check
// accepts, the parser reads tile by tile, with one object per record.
void CheckAgreesWithParser(const std::string& levelData, const LevelMap& map)
{
    const LevelDataVerdict verdict = CheckLevelData(levelData);
    if (!verdict.valid)
    {
        if (verdict.offset > levelData.size())
            Fault("the check names a fault beyond the string's end");
        return;
    }
    std::size_t tile = 0;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row, ++tile)
            if (map.GetTile(column, row) != std::strchr(kTileAlphabet, levelData[tile]) - kTileAlphabet)
                Fault("a tile of a well-formed string was read wrong");
    const auto section = levelData.begin() + kInteriorCellCount + 1;
    const std::size_t records = section == levelData.end() ? 0 : 1 + std::count(section, levelData.end(), kRecordSeparator);
    if (map.GetObjects().size() != records)
        Fault("a record of a well-formed string made no object");
}

void StartToolkit()
{
    // The toolkit may take its own options out of the arguments it gets, so
    // it gets a command line of its own, not libFuzzer's. Both live as long
    // as the program, as the toolkit expects.
    static char programName[] = "vellmora_fuzz_level";
    static char* arguments[] = {programName, nullptr};
    static int argumentCount = 1;
    static ToolkitSession* toolkit = new ToolkitSession(argumentCount, arguments);
    if (!toolkit->IsRunning())
        SetUpFailed("the toolkit did not start");
    wxSetAssertHandler(AbortOnAssert);
}

// The program finds its sprite sheets in the working directory, the
// repository root; libFuzzer reads its corpus paths relative to where it was
// started, so step there only for the load.
void LoadSheets(MapRenderer& renderer)
{
    const wxString started = wxGetCwd();
    if (!wxSetWorkingDirectory(VELLMORA_SOURCE_DIR))
        SetUpFailed("cannot enter the source directory");
    const bool loaded = renderer.LoadSpriteSheets();
    wxSetWorkingDirectory(started);
    if (!loaded)
        SetUpFailed("cannot load the sprite sheets");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    g_setup = new RenderSetup;
    g_setup->target.Create(kMapWidth, kMapHeight, -1);
    if (!g_setup->renderer.BuildTileAtlas())
        SetUpFailed("cannot build the tile atlas");
    LoadSheets(g_setup->renderer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Both parts as NUL-terminated strings, as the program gets them from Lua.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string levelData = input.substr(0, nul);

    LevelMap map;
    map.ParseLevelData(levelData.c_str());
    if (nul != std::string::npos)
        map.SetOverlayText(input.c_str() + nul + 1);
    CheckAgreesWithParser(levelData, map);

    // As the window redraws: clear to the background, then render.
    wxMemoryDC dc(g_setup->target);
    dc.SetBackground(wxBrush(wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue)));
    dc.Clear();
    g_setup->renderer.Render(map, dc);
    return 0;
}
