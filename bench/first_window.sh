#!/usr/bin/env bash
# Time from `make run` on a fresh clone to the first Gryt window, with the compiler cache off.
# Usage: bench/first_window.sh [REPO [COMMIT [DISPLAY]]]  (default: this repository's HEAD, :77)
# Needs Xvfb and xdotool; the packages the build needs should already be installed.
set -euo pipefail
repo=$(cd "${1:-$(dirname "$0")/..}" && git rev-parse --show-toplevel)
commit=${2:-HEAD}
display=${3:-:77}
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -- "-$p" 2>/dev/null || kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
git clone -q "$repo" "$work/src"
git -C "$work/src" checkout -q "$commit"

setsid Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
export DISPLAY=$display CCACHE_DISABLE=1
# The user's files go to a scratch home so that no real settings or world are touched.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share XDG_STATE_HOME=$work/home/.local/state
mkdir -p "$HOME"

start=$(date +%s.%N)
setsid bash -c "cd '$work/src' && exec make run" >"$work/make.log" 2>&1 &
pids+=($!)
if ! timeout 3600 xdotool search --sync --name '^Gryt' >/dev/null; then
    echo "no window; last lines of the build:" >&2
    tail -20 "$work/make.log" >&2
    exit 1
fi
end=$(date +%s.%N)
compiled=$(grep -c 'Building CXX object' "$work/make.log" || true)
echo "first window after $(echo "$end - $start" | bc) s, $compiled files compiled ($(git -C "$work/src" log -1 --format=%h))"
