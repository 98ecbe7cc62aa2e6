#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests and
# benchmarks), and opens the window with the repository root as working
# directory (where lua/ and the sprite sheets lie).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh --target vellmora
exec build/vellmora
