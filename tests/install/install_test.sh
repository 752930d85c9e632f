#!/usr/bin/env bash
# Installs into a scratch DESTDIR and checks the tree, the installed programs and every
# desktop file with its own checker. Usage: install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
root=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr/local >"$work/install.log"

# The tree: exactly these files.
expected=$(cat <<'LIST'
./usr/local/bin/gryt
./usr/local/bin/gryt-cli
./usr/local/share/applications/org.gryt.Gryt.desktop
./usr/local/share/gryt/Help/Color.html
./usr/local/share/gryt/Help/Customize.html
./usr/local/share/gryt/Help/GrytSetting.html
./usr/local/share/gryt/Help/Setting.html
./usr/local/share/gryt/Help/index.html
./usr/local/share/icons/hicolor/128x128/apps/gryt.png
./usr/local/share/icons/hicolor/16x16/apps/gryt.png
./usr/local/share/icons/hicolor/22x22/apps/gryt.png
./usr/local/share/icons/hicolor/24x24/apps/gryt.png
./usr/local/share/icons/hicolor/256x256/apps/gryt.png
./usr/local/share/icons/hicolor/32x32/apps/gryt.png
./usr/local/share/icons/hicolor/48x48/apps/gryt.png
./usr/local/share/icons/hicolor/64x64/apps/gryt.png
./usr/local/share/icons/hicolor/scalable/apps/gryt.svg
./usr/local/share/man/man1/gryt-cli.1
./usr/local/share/man/man1/gryt.1
./usr/local/share/metainfo/org.gryt.Gryt.metainfo.xml
./usr/local/share/mime/packages/gryt.xml
LIST
)
actual=$(cd "$root" && find . -type f -o -type l | LC_ALL=C sort)
[ "$actual" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
    fail "installed files differ:$(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual"))"
for size in 16 22 24 32 48 64 128 256; do
    file "$root/usr/local/share/icons/hicolor/${size}x$size/apps/gryt.png" |
        grep -q "PNG image data, $size x $size" || fail "gryt.png at $size is not $size x $size"
done
xmllint --noout "$root/usr/local/share/icons/hicolor/scalable/apps/gryt.svg"

# The installed gryt-cli runs a world.
bin=$root/usr/local/bin
"$bin/gryt-cli" new 64 48 "$work/w.gryt"
"$bin/gryt-cli" run "$work/w.gryt" 50 "$work/w.gryt"
"$bin/gryt-cli" info "$work/w.gryt" | grep -q '"width":64' || fail "gryt-cli info"

# The installed gryt finds its installed help: the opened page is printed instead of shown
# and the program ends by itself. Its own files go to the scratch folder's user folders.
out=$(env QT_QPA_PLATFORM=offscreen GRYT_TEST_PRINT_DOCUMENTS=1 HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    timeout 60 "$bin/gryt")
[ "$out" = "$root/usr/local/share/gryt/Help/index.html" ] || fail "F1 opened '$out'"
[ -f "$work/home/config/gryt/Gryt4.ini" ] || fail "no settings in the user's folder"
[ -f "$work/home/data/gryt/Default.gryt" ] || fail "no untitled world in the user's folder"

# Each desktop file passes its checker, without a word of complaint.
share=$root/usr/local/share
msg=$(desktop-file-validate "$share/applications/org.gryt.Gryt.desktop" 2>&1) ||
    fail "desktop entry: $msg"
[ -z "$msg" ] || fail "desktop entry: $msg"
appstreamcli validate --no-net "$share/metainfo/org.gryt.Gryt.metainfo.xml" >"$work/as.log" 2>&1 ||
    fail "metainfo: $(cat "$work/as.log")"
schema=$(find /usr/share -name 'shared-mime-info*.xsd' 2>/dev/null | head -1)
if [ -n "$schema" ]; then
    xmllint --noout --schema "$schema" "$share/mime/packages/gryt.xml"
else
    xmllint --noout "$share/mime/packages/gryt.xml"
fi
grep -q '<glob pattern="\*.gryt"/>' "$share/mime/packages/gryt.xml" || fail "MIME glob"
for magic in GRYT4 GRYT3; do
    grep -q "<match type=\"string\" offset=\"0\" value=\"$magic\"/>" \
        "$share/mime/packages/gryt.xml" || fail "MIME magic $magic"
done
for page in gryt.1 gryt-cli.1; do
    warnings=$(MANWIDTH=80 man --warnings -l -E UTF-8 "$share/man/man1/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
echo "install tree OK"
