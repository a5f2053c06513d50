#!/usr/bin/env bash
# Installs the Debian packages that the build (and, with "test", the tests) need, then
# configures and builds into the folder given as $1.
set -euo pipefail
build_dir=${1:-build}
mode=${2:-run}
shift 2 || true
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# qt6-translations-l10n: Qt's own words (Yes/No, file dialogs, key names) in the system's language.
packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev googletest fonts-liberation2
          fonts-dejavu-core qt6-translations-l10n)
if [ "$mode" = test ]; then
  packages+=(libbenchmark-dev poppler-utils xvfb xauth openbox x11-utils x11-xkb-utils xdotool wmctrl clang
            cups printer-driver-cups-pdf)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" -j"$(nproc)"
