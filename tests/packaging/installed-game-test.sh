#!/usr/bin/env bash
# Installs the build into a temporary prefix (no rebuild), plays level 1 with the installed binary from
# another folder with nothing pointing at its data, and validates what the desktop reads: the menu entry,
# the icons and the metainfo. Also: a binary moved away from its data says where it looked.
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=com.ridgeline.sniper

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

for f in bin/ridgeline share/ridgeline/GameData.json share/ridgeline/scenes share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg \
    share/doc/ridgeline/README.md share/doc/ridgeline/copyright share/doc/ridgeline/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done

# Each raster icon is as large as the folder it sits in says (PNG width and height: bytes 16-23).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
icons=0
for png in "$prefix"/share/icons/hicolor/*/apps/$app_id.png; do
  dir=$(basename "$(dirname "$(dirname "$png")")")
  [ "$(png_size "$png")" = "$dir" ] || fail "$png is $(png_size "$png"), not $dir"
  icons=$((icons + 1))
done
[ "$icons" -ge 6 ] || fail "only $icons raster icons installed"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -qx "Exec=ridgeline" "$prefix/share/applications/$app_id.desktop" || fail "the entry does not start ridgeline"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "the entry names another icon"

# Started from elsewhere, as the desktop would, with save data and logs in the XDG folders.
unset RIDGELINE_DATA_DIR
mkdir "$work/elsewhere"
cd "$work/elsewhere"
export XDG_DATA_HOME=$work/xdg-data XDG_STATE_HOME=$work/xdg-state
report=$("$prefix/bin/ridgeline" --headless --level 1 --mode day --autoplay --report json | tail -n 1) ||
  fail "the installed game failed: $report"
echo "$report"
case $report in *'"outcome":"complete"'*) ;; *) fail "level 1 was not completed" ;; esac
case $report in *'"errors":0'*) ;; *) fail "errors were logged" ;; esac
[ -n "$(ls -A "$XDG_DATA_HOME/ridgeline")" ] || fail "nothing saved in \$XDG_DATA_HOME/ridgeline"
[ -n "$(ls -A "$XDG_STATE_HOME/ridgeline")" ] || fail "no log in \$XDG_STATE_HOME/ridgeline"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the working directory: $(ls -A)"

# Moved away from its data, the binary stops with a reason that names the place it expected.
mkdir "$work/lone"
cp "$prefix/bin/ridgeline" "$work/lone/ridgeline"
if "$work/lone/ridgeline" --headless --frames 1 2>"$work/lone.err" >/dev/null; then fail "ran without data"; fi
grep -q "data directory $work/share/ridgeline does not exist" "$work/lone.err" || { cat "$work/lone.err"; fail "unclear error"; }
echo "installed game OK"
