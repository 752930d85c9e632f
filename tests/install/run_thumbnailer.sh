#!/usr/bin/env bash
# Runs a thumbnailer entry as a file manager does: its Exec line with the key file's escapes
# undone, %i, %o and %s replaced by the input, the output (each quoted) and the size, %% by a
# percent sign, the result split into arguments as a shell would, and run.
# Usage: run_thumbnailer.sh THUMBNAILER IN OUT SIZE
set -euo pipefail
entry=$1 in=$2 out=$3 size=$4
line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$line" ] || { echo "no Exec line in $entry" >&2; exit 1; }
line=${line//\\\\/\\}
cmd=""
for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if [ "$c" != % ]; then
        cmd+=$c
        continue
    fi
    i=$((i + 1))
    case ${line:i:1} in
    i) cmd+=$(printf %q "$in") ;;
    o) cmd+=$(printf %q "$out") ;;
    s) cmd+=$size ;;
    %) cmd+=% ;;
    *) echo "unknown field %${line:i:1} in: $line" >&2; exit 1 ;;
    esac
done
eval "$cmd"
