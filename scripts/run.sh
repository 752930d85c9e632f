#!/usr/bin/env bash
# Runs the program from a build folder.
set -euo pipefail
build=${1:-build}
if [ -x "$build/gryt" ]; then
    exec "$build/gryt"
fi
# Until the window exists: a fresh world, 2000 steps, rendered to a picture.
out=$(mktemp -d)/gryt
"$build/gryt-cli" new 240 260 "$out-new.gryt"
"$build/gryt-cli" run "$out-new.gryt" 2000 "$out.gryt"
"$build/gryt-cli" render "$out.gryt" "$out.png" --zoom 2
echo "$out.png"
