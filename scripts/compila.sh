#!/usr/bin/env bash
# Configures and builds into build/. With --solo-programa, the program alone: the tests, the fuzz
# targets and their seeds are left out of the configuration. Further arguments go to the build
# ("--target zuvuzo").
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pruebas=ON
if [ "${1:-}" = "--solo-programa" ]; then
    pruebas=OFF
    shift
fi
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$pruebas >/dev/null
cmake --build "$raiz/build" --parallel "$(nproc)" "$@"
