#!/usr/bin/env bash
# Builds the Debian package, checks that its dependencies came from the linked libraries, and
# runs the packaged gryt-cli. Usage: package_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(tail -20 "$work/cpack.log")"
deb=$(ls "$work"/gryt_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libgif7 libstdc++6 libc6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/bin/gryt$' <<<"$contents" || fail "no /usr/bin/gryt in the package"

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/gryt-cli" new 64 48 "$work/w.gryt"
"$work/root/usr/bin/gryt-cli" info "$work/w.gryt" | grep -q '"height":48' || fail "gryt-cli info"
echo "package OK: $(basename "$deb"), Depends: $depends"
