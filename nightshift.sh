#!/usr/bin/env bash
# nightshift: set up and play, or set up and test, on a fresh Debian machine.
#   ./nightshift.sh play [nightshift play options]   the games in a window
#   ./nightshift.sh test                             build and run every test
# Each installs what is missing (apt-get), configures and builds first.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(build-essential cmake ninja-build pkg-config
  libyaml-cpp-dev nlohmann-json3-dev libbullet-dev librecast-dev libcurl4-openssl-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libimgui-dev libpng-dev libgl-dev libgl1-mesa-dri fonts-dejavu-core fonts-noto-cjk xvfb xauth)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "nightshift: installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo $((n > 8 ? 8 : n))
}

build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
  play)
    install_missing
    build "$ROOT/build" -DNIGHTSHIFT_DESKTOP=ON
    exec "$ROOT/build/app/nightshift" play "$@"
    ;;
  test)
    install_missing
    build "$ROOT/build" -DNIGHTSHIFT_DESKTOP=ON
    cd "$ROOT/build"
    ctest --output-on-failure -j "$(jobs)" --timeout 600 "$@"
    ;;
  *)
    echo "usage: ./nightshift.sh play [--scene S] [--language L] [--offline] | ./nightshift.sh test" >&2
    exit 2
    ;;
esac
