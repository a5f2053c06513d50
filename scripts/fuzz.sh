#!/usr/bin/env bash
# Builds the saved-game fuzzer with clang in its own build folder and runs it for a bounded
# time; any sanitizer or fuzzer report fails the script.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${KOLVA_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${KOLVA_FUZZ_SECONDS:-60}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: the fuzzer is not run."
  exit 0
fi
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKOLVA_BENCH=OFF
cmake --build "$build_dir" --target saved_game_fuzz -j"$(nproc)"

# The fixtures seed the corpus; the fuzzer writes new inputs only into the build folder.
corpus=$build_dir/fuzz-corpus
mkdir -p "$corpus" "$build_dir/fuzz-artifacts"
cp "$here"/tests/fixtures/saved_game_*.kvr "$corpus"/
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build_dir/bin/saved_game_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=16384 \
  -dict="$here/tests/fuzz/saved_game.dict" -artifact_prefix="$build_dir/fuzz-artifacts/" \
  -print_final_stats=1 "$corpus"
