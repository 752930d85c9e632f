#!/usr/bin/env bash
# Installs the Debian packages a task needs, only when missing.
#   deps.sh           building and running the programs
#   deps.sh test      also the tests and benchmarks, the checkers the install tests use, and
#                     clang-format for the format check
#   deps.sh package   also what building the Debian package needs
set -euo pipefail
mode=${1:-run}
# gryt-cli writes animations with giflib; the timeline compresses with zstd. Qt's Linguist
# tools compile the translations, and Qt's own translations make its dialogs match them.
packages=(cmake make g++ qt6-base-dev libgif-dev libzstd-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
case "$mode" in
run) ;;
# Tests run on Qt's offscreen platform, so no X server is needed for them.
test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev
                 desktop-file-utils appstream libxml2-utils man-db dpkg-dev file clang-format) ;;
package) packages+=(dpkg-dev file) ;;
*) echo "deps.sh: unknown mode $mode (run, test or package)" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
