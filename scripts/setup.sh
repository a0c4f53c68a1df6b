# Shared by scripts/run and scripts/test: installs what the build needs on a
# Debian machine when it is missing, and configures and builds a tree.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
jobs="$(nproc 2>/dev/null || echo 2)"

# install_missing PACKAGE...: apt-get installs those not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# build_tree FOLDER JOBS [CMAKE_ARG...]: configures FOLDER with the arguments
# the first time, then builds everything in it.
build_tree() {
  local dir="$1" n="$2"
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$dir" "$@"
  fi
  cmake --build "$dir" --parallel "$n"
}

install_missing cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6-dev libgl-dev libgtest-dev libbenchmark-dev
