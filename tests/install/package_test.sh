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
[ "$(dpkg-deb -f "$deb" Version)" = "4.11" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
# Qt's translations too, which nothing links: its dialogs speak the language Gryt speaks.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libgif7 libzstd1 libstdc++6 libc6 \
    qt6-translations-l10n; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/bin/gryt$' <<<"$contents" || fail "no /usr/bin/gryt in the package"

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/gryt-cli" new 64 48 "$work/w.gryt"
"$work/root/usr/bin/gryt-cli" info "$work/w.gryt" | grep -q '"height":48' || fail "gryt-cli info"

# Under /usr the menu entry and the thumbnailer name their programs plainly, and the
# thumbnailer works with the packaged gryt-cli on the PATH.
share=$work/root/usr/share
for line in 'Exec=gryt %f' 'TryExec=gryt'; do
    grep -qxF "$line" "$share/applications/org.gryt.Gryt.desktop" || fail "desktop entry: no $line"
done
for line in 'Exec=gryt-cli thumbnail %i %o --size %s' 'TryExec=gryt-cli'; do
    grep -qxF "$line" "$share/thumbnailers/gryt.thumbnailer" || fail "thumbnailer: no $line"
done
PATH="$work/root/usr/bin:$PATH" bash "$(dirname "$0")/run_thumbnailer.sh" \
    "$share/thumbnailers/gryt.thumbnailer" "$work/w.gryt" "$work/w.png" 32
file "$work/w.png" | grep -q "PNG image data, 32 x 24" || fail "thumbnail: $(file "$work/w.png")"
examples=$(ls "$share/gryt/examples")
[ "$(wc -l <<<"$examples")" -ge 4 ] || fail "examples in the package: $examples"
[ "$(ls "$share/gryt/translations" | wc -l)" -eq 8 ] ||
    fail "translations in the package: $(ls "$share/gryt/translations")"
echo "package OK: $(basename "$deb"), Depends: $depends"
