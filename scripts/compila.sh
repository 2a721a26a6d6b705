#!/usr/bin/env bash
# Configures and builds into build/: everything, or the targets given ("--target zuvuzo").
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$raiz/build" --parallel "$(nproc)" "$@"
