#!/usr/bin/env bash
# An install into a temporary prefix puts the game into the desktop's menu: the desktop
# entry, the metainfo and the icon in the hicolor theme, and the freedesktop validators
# accept them. The installed copy keeps its saves in the player's data folder, though it may
# write into its bin folder, and finds there the saves an earlier copy kept beside it.
set -euo pipefail
build=$1
probe=$2
holder=$3   # another copy of the game holding a saves folder's lock (tests/lock_holder.cpp)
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

# The saves. The probe, copied beside the installed program, decides the folders as the game
# does; each run has a player's home of its own.
[ -w "$tmp/bin" ] || { echo "the bin folder is not writable: nothing to show"; exit 1; }
[ ! -e "$tmp/bin/styles" ] && [ -d "$tmp/share/shpyndrik/styles" ] ||
  { echo "the game's files are not in share/shpyndrik only"; exit 1; }
cp "$probe" "$tmp/bin/folders_probe"
probe_as() {   # a player's home
  mkdir -p "$1"
  HOME="$1" XDG_DATA_HOME="$1/data" "$tmp/bin/folders_probe" 2>"$1/boxes"
}
share=$(realpath "$tmp/share/shpyndrik")
expect() {   # what, expected, seen
  [ "$2" = "$3" ] || { printf '%s:\nexpected:\n%s\nseen:\n%s\n' "$1" "$2" "$3"; exit 1; }
}
empty() { printf 'slot Пусто\n%.0s' $(seq "$1"); }   # so many empty slots

# A new player: the index and the autosave go into the player's folder, nothing into bin; the
# playlist is looked for in share/shpyndrik only.
seen=$(probe_as "$tmp/new")
expect "a new player's folders" \
  "$(printf 'data %s\nsaves %s\nopen %s\n%s\nautosaved' "$share" "$tmp/new/data/shpyndrik/saves" \
      "$share/music/Music.m3u" "$(empty 6)")" "$seen"
[ ! -e "$tmp/bin/saves" ] || { echo "the installed copy saved into its bin folder"; exit 1; }
expect "a new player's saves" "$(printf 'saves.sva\nАвтосохр. 1.svh')" "$(LC_ALL=C ls "$tmp/new/data/shpyndrik/saves")"

# Saves an earlier installed copy kept in bin/saves move into the player's folder whole and
# are listed there; the autosave joins them.
mkdir "$tmp/bin/saves"
printf '"\xd1\xf2\xe0\xf0\xe0\xff","Two"\r\n' >"$tmp/bin/saves/saves.sva"   # "Старая","Two" in Windows-1251
printf ' 101 \r\n' >"$tmp/bin/saves/Старая.svh"
printf ' 303 \r\n' >"$tmp/bin/saves/Two.svh"
cp -r "$tmp/bin/saves" "$tmp/earlier"
seen=$(probe_as "$tmp/old")
saves=$tmp/old/data/shpyndrik/saves
expect "an earlier player's folders" \
  "$(printf 'data %s\nsaves %s\nopen %s\nslot Старая\nslot Two\n%s\nautosaved' "$share" "$saves" \
      "$share/music/Music.m3u" "$(empty 4)")" "$seen"
[ ! -e "$tmp/bin/saves" ] || { echo "the earlier saves were left in the bin folder"; exit 1; }
cmp "$tmp/earlier/Старая.svh" "$saves/Старая.svh"
cmp "$tmp/earlier/Two.svh" "$saves/Two.svh"
expect "an earlier player's saves" \
  "$(printf 'Two.svh\nsaves.sva\nАвтосохр. 1.svh\nСтарая.svh')" "$(LC_ALL=C ls "$saves")"

# Two or three copies started at once, each finding the earlier saves to move: the others
# wait for the first one's move as long as it runs, and list the moved games too. Many files
# make the move take a while. Each copy's clock runs ten minutes ahead of the files' time
# stamps and 32 times faster than the wall (libfaketime), as on a slow machine some way into
# scripts/test-slow-clock.sh: a running copy's lock is its own however old it looks.
faketime_lib=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
ahead() {   # a player's home
  mkdir -p "$1"
  if [ -z "$faketime_lib" ]; then
    probe_as "$1"
    return
  fi
  # A sanitized probe's runtime need not come first when the clock library is preloaded.
  env -u FAKETIME_SHARED FAKETIME="+10m x32" LD_PRELOAD="$faketime_lib" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    HOME="$1" XDG_DATA_HOME="$1/data" "$tmp/bin/folders_probe" 2>"$1/boxes"
}
earlier_many() {
  mkdir -p "$tmp/bin/saves"
  printf '"A","B","C","D"\r\n' >"$tmp/bin/saves/saves.sva"
  for g in A B C D; do printf ' 1 \r\n' >"$tmp/bin/saves/$g.svh"; done
  for i in {1..100}; do printf "%2000s" "" >"$tmp/bin/saves/note$i.txt"; done
}
for round in 1 2 3 4 5 6 7 8; do
  earlier_many
  home=$tmp/twice$round
  copies=$((2 + round % 2))
  mkdir -p "$home"
  for copy in $(seq "$copies"); do
    ahead "$home" >"$home/copy$copy" &
  done
  wait
  for copy in $(seq "$copies"); do   # another copy's autosave may come first
    expect "copy $copy of $copies started at once, round $round" \
      "$(printf 'data %s\nsaves %s\nopen %s\nslot A\nslot B\nslot C\nslot D\n%s\nautosaved' "$share" \
          "$home/data/shpyndrik/saves" "$share/music/Music.m3u" "$(empty 2)")" \
      "$(sed 's/^slot Автосохр\. 1$/slot Пусто/' "$home/copy$copy")"
  done
  [ ! -e "$tmp/bin/saves" ] || { echo "copies started at once left the earlier saves behind"; exit 1; }
  [ "$(ls "$home/data/shpyndrik/saves" | wc -l)" = 106 ] || { echo "copies started at once lost files"; exit 1; }
done

# Another copy that holds the player's saves folder and is stopped moves nothing: the earlier
# saves stay where they are, nothing is copied, and the box says why. Once that copy goes on
# and lets go, the next start moves them.
earlier_many
home=$tmp/stopped
mkdir -p "$home/data/shpyndrik/saves"
coproc other { exec "$holder" "$home/data/shpyndrik/saves"; }
holder_pid=$other_PID
trap 'if [ -n "$holder_pid" ]; then kill -KILL "$holder_pid" 2>/dev/null; fi; rm -rf "$tmp"' EXIT   # never left stopped
read -r said <&"${other[0]}"
[ "$said" = held ] || { echo "the other copy took no lock"; exit 1; }
kill -STOP "$holder_pid"
seen=$(probe_as "$home")
busy="box Сохранения заняты: Папку с сохранениями сейчас занимает другая копия игры, но она остановлена (процесс $holder_pid). Продолжите её или закройте, затем попробуйте снова."
expect "a stopped copy holding the folder" \
  "$(printf 'data %s\nsaves %s\nopen %s\nnot saved' "$share" "$home/data/shpyndrik/saves" "$share/music/Music.m3u")" "$seen"
expect "a stopped copy holding the folder: the boxes" "$(printf '%s\n%s' "$busy" "$busy")" "$(grep -v '^box Начало\|^Вы патриот' "$home/boxes")"
[ "$(ls "$tmp/bin/saves" | wc -l)" = 105 ] || { echo "the earlier saves moved under a stopped copy's lock"; exit 1; }
expect "a stopped copy holding the folder: the player's folder" saves.lock "$(ls "$home/data/shpyndrik/saves")"
kill -CONT "$holder_pid"
echo >&"${other[1]}"
wait "$holder_pid" || true
holder_pid=
seen=$(probe_as "$home")
expect "the stopped copy gone on and let go" \
  "$(printf 'data %s\nsaves %s\nopen %s\nslot A\nslot B\nslot C\nslot D\n%s\nautosaved' "$share" \
      "$home/data/shpyndrik/saves" "$share/music/Music.m3u" "$(empty 2)")" "$seen"
[ ! -e "$tmp/bin/saves" ] || { echo "the earlier saves were left after the other copy let go"; exit 1; }

# As a player who is not root: the earlier saves stay where they are when the folder holds
# another user's file, or a file the player cannot read; nothing of them is copied.
if [ "$(id -u)" = 0 ]; then
  chmod -R a+rX "$tmp"
  player=65534
  probe_as_player() {   # a player's home
    mkdir -p "$1"
    chown "$player:$player" "$1"
    env -u XDG_RUNTIME_DIR HOME="$1" XDG_DATA_HOME="$1/data" \
      setpriv --reuid=$player --regid=$player --clear-groups "$tmp/bin/folders_probe" 2>"$1/boxes"
  }
  stays() {   # what, the player's home
    seen=$(probe_as_player "$2")
    expect "$1: the player's folders" \
      "$(printf 'data %s\nsaves %s\nopen %s\n%s\nautosaved' "$share" "$2/data/shpyndrik/saves" \
          "$share/music/Music.m3u" "$(empty 6)")" "$seen"
    expect "$1: the player's saves" "$(printf 'saves.sva\nАвтосохр. 1.svh')" \
      "$(LC_ALL=C ls "$2/data/shpyndrik/saves")"
    diff -r "$tmp/earlier" "$tmp/bin/saves" || { echo "$1: the earlier saves changed"; exit 1; }
  }
  rm -rf "$tmp/earlier"
  mkdir -m 777 "$tmp/bin/saves"
  printf '"\xc0\xeb\xfc\xf4\xe0","Two"\r\n' >"$tmp/bin/saves/saves.sva"   # "Альфа","Two"
  printf ' 101 \r\n' >"$tmp/bin/saves/Альфа.svh"
  printf ' 303 \r\n' >"$tmp/bin/saves/Two.svh"
  chmod 644 "$tmp/bin/saves/"*
  cp -a "$tmp/bin/saves" "$tmp/earlier"
  stays "another user's saves" "$tmp/other"
  chown -R "$player:$player" "$tmp/bin/saves" "$tmp/earlier"
  chmod 000 "$tmp/bin/saves/Альфа.svh" "$tmp/earlier/Альфа.svh"   # after Two.svh
  stays "a save the player cannot read" "$tmp/unreadable"
else
  echo "not root: the cases of another user's saves and of a file the player cannot read were not shown"
fi
rm -rf "$tmp/bin/saves" "$tmp/bin/folders_probe"

if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
  echo "desktop-file-validate or appstreamcli missing (scripts/setup.sh installs them): not validated"
  exit 77
fi
desktop-file-validate "$entry"
appstreamcli validate --no-net "$tmp/share/metainfo/$id.metainfo.xml"
# The metainfo, its desktop entry and its icon, as a software centre finds them.
appstreamcli validate-tree --no-net "$tmp"
echo "installed and valid"
