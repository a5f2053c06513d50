#!/usr/bin/env bash
# Builds the fuzzers of the saved-game, settings and language readers with clang in their own
# build folder and runs each for a bounded time (KOLVA_FUZZ_SECONDS each, 20 by default); any
# sanitizer or fuzzer report fails the script.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${KOLVA_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${KOLVA_FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: the fuzzers are not run."
  exit 0
fi
targets=(saved_game_fuzz settings_fuzz language_fuzz)
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKOLVA_BENCH=OFF
cmake --build "$build_dir" --target "${targets[@]}" -j"$(nproc)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fixtures=$here/tests/fixtures
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  # The fixtures seed the corpus; the fuzzer writes new inputs only into the build folder.
  corpus=$build_dir/fuzz-corpus/$name
  mkdir -p "$corpus" "$build_dir/fuzz-artifacts"
  case $name in
    saved_game) cp "$fixtures"/saved_game_*.kvr "$corpus"/ ;;
    settings) cp "$fixtures"/settings_file_*.ini "$corpus"/ ;;
    language) cp "$fixtures"/language_file_*.ini "$here/data/language.ini" "$corpus"/ ;;
  esac
  "$build_dir/bin/$target" -max_total_time="$seconds" -timeout=10 -max_len=16384 \
    -dict="$here/tests/fuzz/$name.dict" -artifact_prefix="$build_dir/fuzz-artifacts/$name-" \
    -print_final_stats=1 "$corpus"
done
