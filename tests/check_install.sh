#!/usr/bin/env bash
# An install into a temporary prefix puts the game into the desktop's menu: the desktop
# entry, the metainfo and the icon in the hicolor theme, and the freedesktop validators
# accept them.
set -euo pipefail
build=$1
id=org.shpyndrik.shpyndrik
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp" >/dev/null

fail=0
for f in bin/shpyndrik share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png; do
  [ -f "$tmp/$f" ] || { echo "not installed: $f"; fail=1; }
done
[ $fail = 0 ] || exit 1

entry=$tmp/share/applications/$id.desktop
grep -qx 'Name=Шпындрик 2005' "$entry" || { echo "the entry's name is not the game's"; exit 1; }
grep -qx "Icon=$id" "$entry" || { echo "the entry names another icon"; exit 1; }
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$tmp/bin/$exec" ] || { echo "the entry starts $exec, which is not installed"; exit 1; }
# The PNG's header: 48 by 48 pixels.
size=$(od -An -tu1 -j16 -N8 "$tmp/share/icons/hicolor/48x48/apps/$id.png" | tr -s ' ')
[ "$size" = " 0 0 0 48 0 0 0 48" ] || { echo "the PNG icon is not 48x48:$size"; exit 1; }

if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
  echo "desktop-file-validate or appstreamcli missing (scripts/setup.sh installs them): not validated"
  exit 77
fi
desktop-file-validate "$entry"
appstreamcli validate --no-net "$tmp/share/metainfo/$id.metainfo.xml"
# The metainfo, its desktop entry and its icon, as a software centre finds them.
appstreamcli validate-tree --no-net "$tmp"
echo "installed and valid"
