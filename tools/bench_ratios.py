#!/usr/bin/env python3
"""Prints the ratios that the performance targets compare, from the JSON of
one benchmark run: medians of the repetitions, real time."""
import json
import sys

RATIOS = [
    ("Render/EmptyOverlay vs Render/TilesOnly", "Render/EmptyOverlay", "Render/TilesOnly", 1.1),
    ("Render/FullOverlay vs Render/EmptyOverlay", "Render/FullOverlay", "Render/EmptyOverlay", 1.5),
    ("ApplyLevelData/FullOverlay vs Render/FullOverlay", "ApplyLevelData/FullOverlay", "Render/FullOverlay", 1.5),
    ("Watchdog/Supervised vs Watchdog/Bare", "Watchdog/Supervised", "Watchdog/Bare", 1.02),
]
WATCHDOG_LIMIT_MS = 7291
INSTRUCTION_TARGET = 5_000_000


def medians(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    found = {}
    for run in runs:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") == "median":
            found[run["run_name"]] = run
    # A run of one repetition has no aggregates: take the run itself.
    for run in runs:
        if run.get("run_type") == "iteration":
            found.setdefault(run["run_name"], run)
    return found


def in_ms(run, key):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
    return run[key] * scale


def main():
    runs = medians(sys.argv[1] if len(sys.argv) > 1 else "build/bench.json")
    for label, top, bottom, target in RATIOS:
        if top in runs and bottom in runs:
            real = in_ms(runs[top], "real_time") / in_ms(runs[bottom], "real_time")
            cpu = in_ms(runs[top], "cpu_time") / in_ms(runs[bottom], "cpu_time")
            print(f"{label}: {real:.2f} real, {cpu:.2f} CPU (target at most {target})")
    level = runs.get("Generator/Level")
    if level:
        ms = in_ms(level, "real_time")
        print(f"Generator/Level: {level['instructions']:.0f} instructions (target under {INSTRUCTION_TARGET}), "
              f"{ms:.1f} ms = {ms / WATCHDOG_LIMIT_MS:.4f} of the watchdog's limit")


if __name__ == "__main__":
    main()
