#!/usr/bin/env bash
# Configures and builds into build/ at the repository root; extra arguments
# go to the build (for example --target vellmora).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2 "$@"
