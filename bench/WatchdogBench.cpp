// What supervising a script costs: the same busy Lua loop run bare and with
// the watchdog's count hook installed, as the script host installs it, on
// the real clock.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "script/ScriptClock.h"
#include "script/Watchdog.h"

namespace
{
constexpr char kBusyLoop[] = "local s = 0 for i = 1, 1000000 do s = s + i % 7 end return s";

void RunBusyLoop(benchmark::State& state, bool supervised)
{
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    MonotonicClock clock;
    Watchdog watchdog(clock);
    watchdog.Attach(L);
    if (supervised)
        watchdog.Supervise(L);
    for (auto _ : state)
    {
        // Never let a question come up in the middle of a measurement.
        watchdog.Restart();
        luaL_loadstring(L, kBusyLoop);
        lua_call(L, 0, 1);
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    lua_close(L);
}

void RunBare(benchmark::State& state)
{
    RunBusyLoop(state, false);
}

void RunSupervised(benchmark::State& state)
{
    RunBusyLoop(state, true);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Watchdog/Bare", RunBare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Watchdog/Supervised", RunSupervised)->Unit(benchmark::kMillisecond);
    return true;
}();
} // namespace
