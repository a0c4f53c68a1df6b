# Shared by scripts/run and scripts/test: installs what the build needs on a
# Debian machine when it is missing, and configures and builds a tree.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
# The optimised tree: the program that scripts/run starts, the benchmarks and
# the start-up measurements.
RELEASE="$ROOT/build-release"
jobs="$(nproc 2>/dev/null || echo 2)"

source "$ROOT/scripts/install-missing.sh"

# configure_tree FOLDER [CMAKE_ARG...]: configures FOLDER with the arguments
# the first time; later runs keep its settings.
configure_tree() {
  local dir="$1"
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$dir" "$@"
  fi
}

# build_tree FOLDER JOBS [CMAKE_ARG...]: configures FOLDER, then builds
# everything in it.
build_tree() {
  local dir="$1" n="$2"
  shift 2
  configure_tree "$dir" "$@"
  cmake --build "$dir" --parallel "$n"
}

install_missing cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libbenchmark-dev
