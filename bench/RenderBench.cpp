// What one preview update costs: parsing a level data string and drawing the
// map; and what building the tile atlas adds to start-up.
#include <string>

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "render/MapRenderer.h"

namespace
{
// A full level: every interior cell set, every tile value used, then an
// object section.
std::string FullLevelData()
{
    std::string data;
    for (int i = 0; i < kInteriorCellCount; ++i)
        data += kTileAlphabet[(i * 7) % (sizeof(kTileAlphabet) - 1)];
    return data + "|5,120,240!0,48,96,1!9,300,200";
}

// An overlay text for every interior cell, as a script that labels its
// cells sets it: digits and letters, with many repeats.
std::string FullOverlayText()
{
    const std::string labels = "0123456789ABCDEF#.";
    std::string text;
    for (int i = 0; i < kInteriorCellCount; ++i)
        text += labels[(i * 5) % labels.size()];
    return text;
}

void BuildTileAtlas(benchmark::State& state)
{
    MapRenderer renderer;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.BuildTileAtlas());
}
BENCHMARK(BuildTileAtlas)->Unit(benchmark::kMicrosecond);

// As the main window redraws its map: clear the 792 x 600 bitmap to the
// background colour, then render the level into it.
void RenderFullLevel(benchmark::State& state)
{
    MapRenderer renderer;
    renderer.BuildTileAtlas();
    LevelMap map;
    map.ParseLevelData(FullLevelData().c_str());
    map.SetOverlayText(FullOverlayText().c_str());
    wxBitmap bitmap(kMapWidth, kMapHeight, -1);
    const wxBrush background(wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue), wxBRUSHSTYLE_SOLID);
    for (auto _ : state)
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(background);
        dc.Clear();
        benchmark::DoNotOptimize(renderer.Render(map, dc));
    }
}
BENCHMARK(RenderFullLevel)->Unit(benchmark::kMillisecond);

void ParseFullLevel(benchmark::State& state)
{
    LevelMap map;
    const std::string data = FullLevelData();
    for (auto _ : state)
        map.ParseLevelData(data.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(ParseFullLevel)->Unit(benchmark::kMicrosecond);
} // namespace
