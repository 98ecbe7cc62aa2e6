// What one preview update costs in the model and the compositor: building
// the tile atlas, parsing a level data string, reading its numbers, and
// drawing maps into a 792 x 600 bitmap the way the main window does (clear
// to the background colour, then render).
#include <string>

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "bench/BenchLevels.h"
#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "level/NumberScanner.h"
#include "render/MapRenderer.h"

namespace
{
constexpr int kRenderedObjects = 3;
constexpr int kParsedObjects = 60;
constexpr int kManyObjects = 400;
constexpr int kScannedFields = 1000;

void SynthesiseAtlas(benchmark::State& state)
{
    MapRenderer renderer;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.BuildTileAtlas());
}

void ParseFullLevel(benchmark::State& state)
{
    LevelMap map;
    const std::string data = FullLevelData(kParsedObjects);
    for (auto _ : state)
        map.ParseLevelData(data.c_str());
    if (map.GetObjects().size() != kParsedObjects)
        state.SkipWithError("the level did not parse into 60 objects");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

template <typename Value>
void ScanFields(benchmark::State& state, const std::string& text, Value (*scan)(const char*&))
{
    for (auto _ : state)
    {
        const char* cursor = text.c_str();
        for (int field = 0; field < kScannedFields; ++field)
        {
            benchmark::DoNotOptimize(scan(cursor));
            ++cursor; // the comma
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kScannedFields);
}

void ScanIntegers(benchmark::State& state)
{
    ScanFields(state, IntegerFields(kScannedFields), ScanInt);
}

void ScanDecimals(benchmark::State& state)
{
    ScanFields(state, DecimalFields(kScannedFields), ScanDecimal);
}

// A renderer with its atlas and sheets, and the map bitmap of the window.
class RenderSetup
{
public:
    explicit RenderSetup(benchmark::State& state)
        : m_bitmap(kMapWidth, kMapHeight, -1),
          m_background(wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue), wxBRUSHSTYLE_SOLID)
    {
        if (!renderer.BuildTileAtlas() || !renderer.LoadSpriteSheets())
            state.SkipWithError("no atlas or no sprite sheets: run from the repository root");
    }

    // Clears the bitmap and hands draw a device context on it, as
    // MainFrame::RenderMap does.
    template <typename Draw>
    void Repeat(benchmark::State& state, Draw draw)
    {
        for (auto _ : state)
        {
            wxMemoryDC dc(m_bitmap);
            dc.SetBackground(m_background);
            dc.Clear();
            if (!draw(dc))
            {
                state.SkipWithError("the render failed");
                break;
            }
        }
    }

    MapRenderer renderer;
    LevelMap map;

private:
    wxBitmap m_bitmap;
    wxBrush m_background;
};

void RenderMap(benchmark::State& state, RenderSetup& setup)
{
    setup.Repeat(state, [&](wxDC& dc) { return setup.renderer.Render(setup.map, dc); });
}

void RenderInitialMap(benchmark::State& state)
{
    RenderSetup setup(state);
    RenderMap(state, setup);
}

// The floor: the masked tile blits of the same full level and nothing else.
void RenderTilesOnly(benchmark::State& state)
{
    RenderSetup setup(state);
    setup.map.ParseLevelData(FullLevelData(kRenderedObjects).c_str());
    wxMemoryDC atlas;
    atlas.SelectObjectAsSource(setup.renderer.GetTileAtlas());
    setup.Repeat(state, [&](wxDC& dc) {
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
            {
                const int value = setup.map.GetTile(column, row);
                if (value < kEmptyCell
                    && !dc.Blit(column * kCellSize, row * kCellSize, kCellSize, kCellSize, &atlas, 0,
                                value * kCellSize, wxCOPY, true))
                    return false;
            }
        return true;
    });
}

// The full level as a script without overlay texts leaves it.
void RenderEmptyOverlay(benchmark::State& state)
{
    RenderSetup setup(state);
    setup.map.ParseLevelData(FullLevelData(kRenderedObjects).c_str());
    RenderMap(state, setup);
}

// The full level after setOverlay(""): a blank in every interior cell.
void RenderBlankOverlay(benchmark::State& state)
{
    RenderSetup setup(state);
    setup.map.ParseLevelData(FullLevelData(kRenderedObjects).c_str());
    setup.map.SetOverlayText("");
    RenderMap(state, setup);
}

void RenderFullOverlay(benchmark::State& state)
{
    RenderSetup setup(state);
    setup.map.ParseLevelData(FullLevelData(kRenderedObjects).c_str());
    setup.map.SetOverlayText(FullOverlayText().c_str());
    RenderMap(state, setup);
}

void RenderManyObjects(benchmark::State& state)
{
    RenderSetup setup(state);
    setup.map.ParseLevelData(FullLevelData(kManyObjects).c_str());
    RenderMap(state, setup);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Atlas/Synthesise", SynthesiseAtlas)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Parse/FullLevel60Objects", ParseFullLevel)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Scan/Int", ScanIntegers)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Scan/Decimal", ScanDecimals)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Render/InitialMap", RenderInitialMap)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Render/TilesOnly", RenderTilesOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Render/EmptyOverlay", RenderEmptyOverlay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Render/BlankOverlay", RenderBlankOverlay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Render/FullOverlay", RenderFullOverlay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Render/Objects400", RenderManyObjects)->Unit(benchmark::kMillisecond);
    return true;
}();
} // namespace
