#!/usr/bin/env bash
# Start-up time of the window program in English and with translations loaded, side by side:
# each round runs it once per language, in turn, on Qt's offscreen platform; it opens its
# window, shows Help › Index's path instead of the page, and closes as the user would.
# Usage: bench/startup_time.sh [BUILD_DIR [ROUNDS [LANG...]]]
#   (default: build, 20 rounds, de_DE.UTF-8 and ja_JP.UTF-8 beside C.UTF-8)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
rounds=${2:-20}
shift $(( $# < 2 ? $# : 2 ))
languages=(C.UTF-8 de_DE.UTF-8 ja_JP.UTF-8)
[ $# -eq 0 ] || languages=(C.UTF-8 "$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen GRYT_TEST_PRINT_DOCUMENTS=1 HOME=$work/home
export XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data XDG_STATE_HOME=$work/home/state
mkdir -p "$HOME"
run() { env LANGUAGE= LC_ALL= LC_MESSAGES= LANG="$1" "$build/gryt" >/dev/null 2>&1; }
for lang in "${languages[@]}"; do run "$lang"; done # the first runs fill the caches
for ((r = 0; r < rounds; r++)); do
    for lang in "${languages[@]}"; do
        start=$(date +%s%N)
        run "$lang"
        echo "$lang $(( ($(date +%s%N) - start) / 1000 ))" >>"$work/times"
    done
done
english=""
for lang in "${languages[@]}"; do
    median=$(awk -v l="$lang" '$1 == l { print $2 }' "$work/times" | sort -n |
        awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }')
    [ -n "$english" ] || english=$median
    printf '%-12s median %7.1f ms over %d runs  (%.3f of English)\n' "$lang" \
        "$(echo "$median / 1000" | bc -l)" "$rounds" "$(echo "$median / $english" | bc -l)"
done
