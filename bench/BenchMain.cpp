// Starts the toolkit once, so that the benchmarks can make bitmaps and draw
// text, then runs the benchmarks named on the command line.
#include <benchmark/benchmark.h>

#include "tests/ToolkitSession.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    ToolkitSession toolkit(argc, argv);
    if (!toolkit.IsRunning())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
