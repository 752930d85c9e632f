#!/usr/bin/env bash
# Big worlds in the real program, in an X server with a window manager, side by side with the
# headless runner and an empty Qt window, all in one run:
#
#   [CASES="big 8"] bench/bigworld.sh BUILD [BUILD ...]      (or `make bench-window`)
#
# Each BUILD folder holds gryt, gryt-cli and bench/headless_rate (built from the tree to
# compare); the empty window is bench/empty_window of the first. For a 4096 by 4096 world at real size and at *8, and the
# 240 by 260 world at real size, it reports per build the median over REPEAT runs of
#   - the program's steps per second (its title bar, sampled once a second after a warm-up)
#     and the headless rate (bench/headless_rate) over as many seconds just after it, and
#     the median of their ratios;
#   - the program's memory peak (VmHWM) against the empty window's;
#   - start-up until the window is shown (mapped) against the empty window's, and the world's
#     load time (gryt-cli info).
# Separate processes get the world in different memory, which alone can move a big world's
# step rate by a third on a shared machine; so for each BUILD that has bench/bigview_bench it
# then also runs that under the same X server: the window in turns with bare steps of the same
# world in the same process (BIGVIEW_ROUNDS rounds, default 10, of one second each).
# Needs Xvfb, openbox and xdotool (Debian packages xvfb, openbox, xdotool).
set -euo pipefail

REPEAT=${REPEAT:-3}
RUN_SECONDS=${RUN_SECONDS:-8}
WARM_UP=2 # seconds from the window's showing to the first sample
[ $# -ge 1 ] || { sed -n '2,16p' "$0"; exit 2; }
builds=("$@")
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "bigworld.sh: $tool is missing" >&2; exit 2; }
done
for b in "${builds[@]}"; do
    for p in gryt gryt-cli bench/headless_rate; do
        [ -x "$b/$p" ] || { echo "bigworld.sh: no $b/$p" >&2; exit 2; }
    done
done
empty="${builds[0]}/bench/empty_window"
[ -x "$empty" ] || { echo "bigworld.sh: no $empty" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display number of our own: the first from 150 on that no X server holds.
n=150
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
[ "$(xdotool getdisplaygeometry)" = "1920 1080" ] || { echo "bigworld.sh: no X server on $DISPLAY" >&2; exit 2; }
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
# The program keeps its settings and untitled world in these folders; keep them out of $HOME.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
export QT_QPA_PLATFORM=xcb

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
calc() { awk "BEGIN { printf \"%.${2:-3}f\", $1 }"; }

"${builds[0]}/gryt-cli" new 4096 4096 "$work/big.gryt"
"${builds[0]}/gryt-cli" new 240 260 "$work/small.gryt"

# Seconds from start until a window of pid is shown; prints "seconds window-id".
wait_shown() {
    local pid=$1 t0=$2 wid=""
    for _ in $(seq 6000); do
        wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        sleep 0.002
    done
    echo "$(calc "$(now) - $t0") ${wid:-none}"
}

vmhwm_mb() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

stop() {
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Empty window: "start-seconds vmhwm-mb".
run_empty() {
    local t0 pid shown
    t0=$(now)
    "$empty" &
    pid=$!
    shown=$(wait_shown "$pid" "$t0")
    sleep 2
    echo "${shown% *} $(vmhwm_mb "$pid")"
    stop "$pid"
}

# The program on a copy of a world: "start-seconds steps-per-second vmhwm-mb".
run_program() {
    local build=$1 world=$2 zoom=$3 t0 pid shown wid rate samples=()
    cp "$world" "$work/run.gryt"
    t0=$(now)
    "$build/gryt" "$work/run.gryt" >/dev/null 2>&1 &
    pid=$!
    shown=$(wait_shown "$pid" "$t0")
    wid=${shown#* }
    if [ "$zoom" = 8 ]; then
        # Edit > Zoom > *8 from the keyboard: the fourth item of the submenu.
        xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
        xdotool key --delay 100 alt+e z Down Down Down Return
    fi
    sleep "$WARM_UP"
    for _ in $(seq "$RUN_SECONDS"); do
        sleep 1
        samples+=("$(xdotool getwindowname "$wid" | sed -n 's/.*FPS:\([0-9]*\).*/\1/p')")
    done
    rate=$(printf '%s\n' "${samples[@]}" | median)
    echo "${shown% *} $rate $(vmhwm_mb "$pid")"
    stop "$pid"
}

headless_rate() { "$1/bench/headless_rate" "$2" "$RUN_SECONDS" "$WARM_UP"; }

load_seconds() {
    local t0 t1
    t0=$(now); "$1/gryt-cli" info "$2" >/dev/null; t1=$(now)
    calc "$t1 - $t0"
}

declare -A result
# CASES picks some of them, e.g. CASES="big 8".
IFS=, read -r -a cases <<<"${CASES:-big 1,big 8,small 1}"
for r in $(seq "$REPEAT"); do
    echo "round $r of $REPEAT" >&2
    read -r s m <<<"$(run_empty)"
    result[empty,start]+="$s "; result[empty,mem]+="$m "
    for c in "${cases[@]}"; do
        read -r world zoom <<<"$c"
        for i in "${!builds[@]}"; do
            b=${builds[$i]}
            read -r s rate m <<<"$(run_program "$b" "$work/$world.gryt" "$zoom")"
            result[$i,$c,start]+="$s "; result[$i,$c,rate]+="$rate "; result[$i,$c,mem]+="$m "
            h=$(headless_rate "$b" "$work/$world.gryt")
            result[$i,$c,headless]+="$h "
            # The host's speed drifts over tens of seconds: the ratio of a run and the headless
            # run just after it is steadier than a ratio of medians.
            result[$i,$c,ratio]+="$(calc "$rate / $h") "
            result[$i,$world,load]+="$(load_seconds "$b" "$work/$world.gryt") "
        done
    done
done

# The last 28 characters of a build folder's path.
label() {
    local l=$1
    [ ${#l} -le 28 ] || l=${l: -28}
    echo "$l"
}
med() { tr ' ' '\n' <<<"$1" | grep . | median; }
# The world's data: one byte a cell and four bytes a grain.
grains=$("${builds[0]}/gryt-cli" info "$work/big.gryt" | sed -n 's/.*"grainCount": *\([0-9]*\).*/\1/p')
world_mb=$(calc "(4096 * 4096 + 4 * ${grains:-0}) / 1048576" 1)
empty_start=$(med "${result[empty,start]}")
empty_mem=$(med "${result[empty,mem]}")
echo
echo "Medians of $REPEAT runs; screen 1920x1080 with openbox. Empty Qt window: start ${empty_start} s, VmHWM ${empty_mem} MB."
echo "4096x4096 world data: ${world_mb} MB (${grains:-?} grains)."
printf '%-28s %-6s %-5s %10s %10s %6s %9s %9s %8s %8s %8s\n' build world zoom "steps/s" headless ratio "VmHWM MB" "over MB" "start s" "load s" "over s"
for i in "${!builds[@]}"; do
    for c in "${cases[@]}"; do
        read -r world zoom <<<"$c"
        rate=$(med "${result[$i,$c,rate]}")
        headless=$(med "${result[$i,$c,headless]}")
        mem=$(med "${result[$i,$c,mem]}")
        start=$(med "${result[$i,$c,start]}")
        load=$(med "${result[$i,$world,load]}")
        printf '%-28s %-6s %-5s %10s %10s %6s %9s %9s %8s %8s %8s\n' "$(label "${builds[$i]}")" "$world" "*$zoom" \
            "$rate" "$headless" "$(med "${result[$i,$c,ratio]}")" "$mem" "$(calc "$mem - $empty_mem" 1)" \
            "$start" "$load" "$(calc "$start - $load - $empty_start" 3)"
    done
done

for b in "${builds[@]}"; do
    [ -x "$b/bench/bigview_bench" ] || continue
    echo
    echo "$(label "$b"): the window against bare steps of the same world, in turns (bigview_bench)"
    "$b/bench/bigview_bench" "${BIGVIEW_ROUNDS:-10}" 1000 2>/dev/null
done
