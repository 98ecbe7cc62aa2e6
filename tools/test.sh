#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under a virtual
# display: the suite as built normally (build/), the same suite built with
# clang's AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and
# a short run of each fuzzer (fuzz/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
display=(xvfb-run -a -s "-screen 0 1280x1024x24")
(cd build && "${display[@]}" ctest --output-on-failure)

cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLMORA_FUZZ=ON -DVELLMORA_BUILD_BENCH=OFF
cmake --build build-asan -j2
source tools/sanitizer-env.sh
# The GUI tests read the screen back, so they run one at a time on one display.
(cd build-asan && "${display[@]}" ctest -j1 --output-on-failure)

bash fuzz/run.sh build-asan 30
