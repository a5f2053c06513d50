#!/usr/bin/env bash
# Builds the program and runs every test.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${KOLVA_BUILD_DIR:-$here/build}
bash "$here/scripts/setup.sh" "$build_dir" test ${KOLVA_CMAKE_ARGS:-}
bash "$here/scripts/print_queue.sh" || echo "No PDF printer queue: the end-to-end print test will be skipped."
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" --timeout 300
