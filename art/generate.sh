#!/usr/bin/env bash
# Builds the picture generator outside the source tree and remakes every picture of the program.
# Usage: art/generate.sh [preview-folder]   (the optional folder receives contact sheets)
set -euo pipefail
art=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$art/.." && pwd)
build=${KOLVA_ART_BUILD:-${TMPDIR:-/tmp}/kolva-art-build}
cmake -S "$art" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/kolva_art" "$root" "$@"
