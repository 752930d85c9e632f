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
./usr/local/share/gryt/examples/BigWorld.gryt
./usr/local/share/gryt/examples/Funnels.gryt
./usr/local/share/gryt/examples/Hourglass.gryt
./usr/local/share/gryt/examples/Mixing.gryt
./usr/local/share/gryt/examples/UpsideDown.gryt
./usr/local/share/gryt/translations/gryt_de.qm
./usr/local/share/gryt/translations/gryt_es.qm
./usr/local/share/gryt/translations/gryt_fr.qm
./usr/local/share/gryt/translations/gryt_ja.qm
./usr/local/share/gryt/translations/gryt_pl.qm
./usr/local/share/gryt/translations/gryt_pt_BR.qm
./usr/local/share/gryt/translations/gryt_ru.qm
./usr/local/share/gryt/translations/gryt_zh_CN.qm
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
./usr/local/share/thumbnailers/gryt.thumbnailer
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
for example in "$root"/usr/local/share/gryt/examples/*.gryt; do
    "$bin/gryt-cli" info "$example" | grep -q '"moveInterval"' || fail "example $example"
done

# The installed gryt finds its installed help: the opened page is printed instead of shown
# and the program ends by itself. Its own files go to the scratch folder's user folders.
out=$(env QT_QPA_PLATFORM=offscreen GRYT_TEST_PRINT_DOCUMENTS=1 HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    timeout 60 "$bin/gryt")
[ "$out" = "$root/usr/local/share/gryt/Help/index.html" ] || fail "F1 opened '$out'"
[ -f "$work/home/config/gryt/Gryt4.ini" ] || fail "no settings in the user's folder"
[ -f "$work/home/data/gryt/Default.gryt" ] || fail "no untitled world in the user's folder"
# ... and its installed translations: a German desktop gets German usage, C gets English.
english=$("$bin/gryt" --help)
echo "$english" | grep -q '^Paint with falling grains' || fail "English usage: $english"
german=$(env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 "$bin/gryt" --help)
[ "$german" != "$english" ] && echo "$german" | grep -q -- '--version' ||
    fail "no German usage from the installed translations: $german"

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
# Outside /usr the menu entry and the thumbnailer name the installed programs by full path.
[ "$(cat "$share/thumbnailers/gryt.thumbnailer")" = "[Thumbnailer Entry]
TryExec=/usr/local/bin/gryt-cli
Exec=/usr/local/bin/gryt-cli thumbnail %i %o --size %s
MimeType=application/x-gryt-world;" ] || fail "thumbnailer: $(cat "$share/thumbnailers/gryt.thumbnailer")"
for line in 'Exec=/usr/local/bin/gryt %f' 'TryExec=/usr/local/bin/gryt'; do
    grep -qxF "$line" "$share/applications/org.gryt.Gryt.desktop" || fail "desktop entry: no $line"
done

# Installed for real into a prefix whose name must be quoted (PREFIX=/opt/gryt works the
# same way): the menu entry still passes its checker and names programs that exist, and a
# file manager running the thumbnailer gets a preview of the asked size.
prefix="$work/opt gryt \$HOME"
cmake --install "$build" --prefix "$prefix" >"$work/install-prefix.log"
entry=$prefix/share/applications/org.gryt.Gryt.desktop
msg=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry in $prefix: $msg"
[ -z "$msg" ] || fail "desktop entry in $prefix: $msg"
for file in "$entry" "$prefix/share/thumbnailers/gryt.thumbnailer"; do
    tryexec=$(sed -n 's/^TryExec=//p' "$file")
    [ -x "${tryexec//\\\\/\\}" ] || fail "$file: TryExec=$tryexec is not the installed program"
done
"$prefix/bin/gryt-cli" new 240 260 "$work/preview me.gryt"
bash "$(dirname "$0")/run_thumbnailer.sh" "$prefix/share/thumbnailers/gryt.thumbnailer" \
    "$work/preview me.gryt" "$work/preview me.png" 128
file "$work/preview me.png" | grep -q "PNG image data, 118 x 128" ||
    fail "thumbnail: $(file "$work/preview me.png")"

for page in gryt.1 gryt-cli.1; do
    warnings=$(MANWIDTH=80 man --warnings -l -E UTF-8 "$share/man/man1/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    head -1 "$share/man/man1/$page" | grep -q '"Gryt 4.11"' || fail "$page: not version 4.11"
done
grep -q '<release version="4.11"' "$share/metainfo/org.gryt.Gryt.metainfo.xml" ||
    fail "metainfo: no release 4.11"
[ "$("$prefix/bin/gryt" --version)" = "Gryt 4.11" ] || fail "gryt --version"
echo "install tree OK"
