#!/bin/sh
# The window bench over the four largest levels, under Xvfb: SampleScene,
# Warehouse, game and game2 in a 1280x720 window, at quality 3 (High) with
# each scene's own effects, then at quality 5 (Ultra) with ambient
# occlusion, anti-aliasing and motion blur on. Prints each run's table
# (`nightshift --bench`, app/desktop/WindowBench.h), then a summary of the
# frame times.
#
#   bench/window_bench.sh [BUILD_DIR] [FRAMES]     (default: build, 600)
#
# Needs xvfb-run (apt-get install xvfb xauth) and a desktop build
# (-DNIGHTSHIFT_DESKTOP=ON). A Release build gives the figures to compare.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
frames=${2:-600}
bin=$build/app/nightshift
if [ ! -x "$bin" ] || [ ! -x "$build/app/nightshift-window" ]; then
  echo "window_bench.sh: no desktop build in $build (cmake -DNIGHTSHIFT_DESKTOP=ON, then build)" >&2
  exit 2
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window_bench.sh: xvfb-run is not on the path (apt-get install xvfb xauth)" >&2
  exit 2
fi
case $frames in
  '' | *[!0-9]*) echo "window_bench.sh: FRAMES must be a count of frames, found \"$frames\"" >&2; exit 2 ;;
esac

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "window bench: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $frames frames a run"
for setting in "high:--quality 3" "ultra:--quality 5 --all-effects"; do
  name=${setting%%:*}
  options=${setting#*:}
  for scene in SampleScene Warehouse game game2; do
    # One X server a run: -a picks a free display.
    # shellcheck disable=SC2086
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$bin" --bench "$scene" --frames "$frames" $options >"$out/$name-$scene.txt" 2>&1 || {
      cat "$out/$name-$scene.txt" >&2
      echo "window_bench.sh: the bench of $scene ($options) failed" >&2
      exit 1
    }
    grep -v '^nightshift: ' "$out/$name-$scene.txt"
    echo
  done
done

echo "frame time, ms (swap to swap)      median      p95      p99"
for name in high ultra; do
  for scene in SampleScene Warehouse game game2; do
    awk -v label="$scene, $name" '/frame \(swap to swap\)/ { printf "  %-30s %9s %8s %8s\n", label, $5, $6, $7 }' \
      "$out/$name-$scene.txt"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
