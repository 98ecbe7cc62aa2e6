// What showing one level costs in the real window, end to end: parse,
// render, paint, the Data field and the yield, as every level that a
// generation command's script yields goes through them.
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/utils.h>

#include "app/MainFrame.h"
#include "bench/BenchLevels.h"

namespace
{
constexpr int kObjects = 3;

void DrainEvents()
{
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

// Consecutive levels differ, as a script's do, so that nothing is shown
// twice in a row.
void ApplyAlternatingLevels(benchmark::State& state, const std::string& overlay)
{
    auto* frame = new MainFrame("Vellmora Level Generator", wxDefaultPosition, wxDefaultSize);
    frame->Show();
    DrainEvents();
    if (!overlay.empty())
        frame->SetOverlayText(overlay.c_str());
    const std::string levels[] = {FullLevelData(kObjects), ChangedLevelData(kObjects)};
    int next = 0;
    // As a generation command shows its script's levels.
    frame->BeginLiveView();
    for (auto _ : state)
    {
        if (!frame->ApplyLevelData(levels[next].c_str()))
        {
            state.SkipWithError("the safe yield failed");
            break;
        }
        next = 1 - next;
    }
    frame->EndLiveView();
    frame->Destroy();
    DrainEvents();
}

void ApplyEmptyOverlay(benchmark::State& state)
{
    ApplyAlternatingLevels(state, "");
}

void ApplyFullOverlay(benchmark::State& state)
{
    ApplyAlternatingLevels(state, FullOverlayText());
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("ApplyLevelData/EmptyOverlay", ApplyEmptyOverlay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ApplyLevelData/FullOverlay", ApplyFullOverlay)->Unit(benchmark::kMillisecond);
    return true;
}();
} // namespace
