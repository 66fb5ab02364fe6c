#!/usr/bin/env bash
# The installed game, checked from outside: `cmake --install` into a
# temporary DESTDIR gives exactly the expected files; the desktop entry, the
# AppStream metainfo and the manual page pass their validators; the launcher
# on the PATH starts the game from the installed program folder under Xvfb;
# the Debian package holds the same files; the uninstall script removes them.
#
# Usage: test_install.sh BUILD_DIR OUT_DIR (the build must be complete).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
# shellcheck source=/dev/null
source "$build/packaging/layout.sh"
# shellcheck source=../e2e/lib.sh
source "$SOURCE_DIR/tests/e2e/lib.sh"
e2e_begin "$build/bin" "$2"
for tool in desktop-file-validate appstreamcli groff man cpack dpkg-deb dpkg-shlibdeps identify readelf; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/setup.sh)"
done

prefix=/usr
root="$E2E_TMP/root"
# A folder of the install rules, as an absolute path under the prefix.
under_prefix() { case $1 in /*) echo "$1" ;; *) echo "$prefix/$1" ;; esac; }
game_dir=$(under_prefix "$GAMEDIR")
launcher="$(under_prefix "$BINDIR")/orlimen"
desktop="$prefix/$DATADIR/applications/$APP_ID.desktop"
metainfo="$prefix/$DATADIR/metainfo/$APP_ID.metainfo.xml"
manpage="$(under_prefix "$MANDIR")/man6/orlimen.6"
icons="$prefix/$DATADIR/icons/hicolor"

# ------------------------------------------------------------- install ----
# Installing and packaging both write install_manifest.txt into the build
# folder; the manifest of an earlier real install is put back at the end,
# so that `uninstall` still removes what it lists.
manifest="$build/install_manifest.txt"
[ ! -e "$manifest" ] || mv "$manifest" "$E2E_TMP/manifest.before"
restore_manifest() {
  if [ -e "$E2E_TMP/manifest.before" ]; then
    mv "$E2E_TMP/manifest.before" "$manifest"
  else
    rm -f "$manifest"
  fi
}
trap 'restore_manifest; e2e_cleanup' EXIT

DESTDIR="$root" timeout 60 cmake --install "$build" --prefix "$prefix" >"$E2E_OUT/install.txt" 2>&1 ||
  { cat "$E2E_OUT/install.txt" >&2; e2e_fail "cmake --install failed"; }
cp "$manifest" "$E2E_TMP/manifest.txt"

expected=("$launcher" "$game_dir/Orlimen" "$game_dir/Orlimen.languages" "$desktop" "$metainfo"
          "$manpage" "$prefix/$DOCDIR/copyright")
[ "$EXPECT_DATA" = 1 ] && expected+=("$game_dir/Orlimen.data")
if [ "$EXPECT_ICONS" = 1 ]; then
  expected+=("$icons/48x48/apps/$APP_ID.png" "$icons/128x128/apps/$APP_ID.png"
             "$icons/256x256/apps/$APP_ID.png" "$icons/scalable/apps/$APP_ID.svg")
fi
for licence in "$SOURCE_DIR"/assets/pack/licenses/*; do
  expected+=("$prefix/$DOCDIR/licenses/$(basename "$licence")")
done
printf '%s\n' "${expected[@]}" | sort >"$E2E_TMP/expected.txt"

# Exactly these files, nothing more, and the manifest lists the same.
(cd "$root" && find . \( -type f -o -type l \) -printf '/%P\n' | sort) >"$E2E_TMP/installed.txt"
diff -u "$E2E_TMP/expected.txt" "$E2E_TMP/installed.txt" >&2 ||
  e2e_fail "the installed files differ from the expected layout (- expected, + installed)"
sort "$E2E_TMP/manifest.txt" | diff -u "$E2E_TMP/expected.txt" - >&2 ||
  e2e_fail "install_manifest.txt does not list the installed files"
bad_modes=$(cd "$root" && find . -type d ! -perm 755 -printf '/%P %m\n'; find . -type f ! -perm 644 ! -perm 755 -printf '/%P %m\n')
[ -z "$bad_modes" ] || e2e_fail "unexpected permissions: $bad_modes"

# The program folder keeps the game and its two files together.
[ -x "$root$game_dir/Orlimen" ] || e2e_fail "the installed game is not executable"
for name in Orlimen.languages Orlimen.data; do
  [ -e "$root$game_dir/$name" ] || continue
  cmp -s "$build/bin/$name" "$root$game_dir/$name" || e2e_fail "the installed $name differs from the built one"
done
# The launcher is a relative link, so it survives DESTDIR and packaging.
[ -L "$root$launcher" ] || e2e_fail "$launcher is not a link"
link=$(readlink "$root$launcher")
[ "${link:0:1}" != / ] || e2e_fail "the launcher points to an absolute path: $link"
[ "$(readlink -f "$root$launcher")" = "$root$game_dir/Orlimen" ] ||
  e2e_fail "the launcher points to $link, not to the installed game"
e2e_log "layout: ${#expected[@]} files, launcher -> $link"

# ----------------------------------------------- desktop entry, metainfo ----
desktop-file-validate "$root$desktop" >&2 || e2e_fail "desktop-file-validate rejects $desktop"
entry() { sed -n "s/^$1=//p" "$root$desktop"; }
[ "$(entry Exec)" = "$(basename "$launcher")" ] || e2e_fail "Exec=$(entry Exec) is not the launcher"
[ "$(entry Icon)" = "$APP_ID" ] || e2e_fail "Icon=$(entry Icon) is not $APP_ID"
[ "$(entry Categories)" = "Game;LogicGame;" ] || e2e_fail "Categories=$(entry Categories)"

# The validator does not know the .games domain; everything else must pass.
appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$root$metainfo" \
  >"$E2E_OUT/appstream.txt" 2>&1 || { cat "$E2E_OUT/appstream.txt" >&2; e2e_fail "appstreamcli rejects $metainfo"; }
grep -qF "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$root$metainfo" ||
  e2e_fail "the metainfo does not launch the installed desktop entry"
grep -qF "<release version=\"$PROJECT_VERSION\"" "$root$metainfo" ||
  e2e_fail "the metainfo has no release $PROJECT_VERSION"

if [ "$EXPECT_ICONS" = 1 ]; then
  for size in 48 128 256; do
    got=$(identify -format '%m %wx%h' "$root$icons/${size}x${size}/apps/$APP_ID.png")
    [ "$got" = "PNG ${size}x${size}" ] || e2e_fail "the ${size} px icon is $got"
  done
  grep -q '<svg' "$root$icons/scalable/apps/$APP_ID.svg" || e2e_fail "the scalable icon is not SVG"
fi

# -------------------------------------------------------- manual page ----
LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$root$manpage" 2>"$E2E_OUT/groff.txt" ||
  e2e_fail "groff fails on the manual page"
[ ! -s "$E2E_OUT/groff.txt" ] || { cat "$E2E_OUT/groff.txt" >&2; e2e_fail "groff warns about the manual page"; }
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root$manpage" >"$E2E_OUT/orlimen.6.txt" 2>&1 ||
  e2e_fail "man cannot show the manual page"
for heading in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT; do
  grep -qx "$heading" "$E2E_OUT/orlimen.6.txt" || e2e_fail "the manual page has no $heading section"
done
grep -q "^ *orlimen \[/LOG\]" "$E2E_OUT/orlimen.6.txt" || e2e_fail "the synopsis does not show 'orlimen [/LOG]'"

# -------------------------------------------- the game from the launcher ----
e2e_start_xvfb 1366 768
e2e_write_prefs 1 2 0

# Like e2e_start_game, but through the installed launcher.
start_installed_game() {
  local pidfile="$E2E_TMP/game.pid"
  E2E_STATUS_FILE="$E2E_TMP/game.status"
  rm -f "$pidfile" "$E2E_STATUS_FILE"
  (
    cd "$E2E_TMP"
    env HOME="$E2E_HOME" LANG=en_GB.UTF-8 LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy "$root$launcher" /LOG \
      >"$E2E_OUT/game.out" 2>"$E2E_OUT/game.err" &
    echo $! >"$pidfile"
    status=0
    wait $! || status=$?
    echo "$status" >"$E2E_STATUS_FILE"
  ) &
  E2E_PIDS+=($!)
  e2e_until 10 test -s "$pidfile" || e2e_fail "the launcher did not start"
  E2E_GAME_PID=$(cat "$pidfile")
  E2E_PIDS+=("$E2E_GAME_PID")
}

tab=$'\t\t'
start_installed_game
if [ "$EXPECT_DATA" = 1 ]; then
  window=$(e2e_game_window 60)
  xprop -id "$window" WM_CLASS | grep -qF "\"$(entry StartupWMClass)\"" ||
    e2e_fail "the window's class is not the desktop entry's StartupWMClass: $(xprop -id "$window" WM_CLASS)"
  e2e_focus "$window"
  e2e_quit_by_escape 60
else
  # Without a data pack the game ends cleanly with the asset message box.
  e2e_answer_message_box 60
  e2e_wait_game_exit 20
fi
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
log="$E2E_OUT/game.log"
[ -s "$log" ] || e2e_fail "the game wrote no log"
grep -qxF "GameDir:$tab$root$game_dir/" "$log" ||
  e2e_fail "the game did not run from the installed folder: $(grep '^GameDir:' "$log")"
grep -qxF "Load language (en_GB):${tab}OK" "$log" || e2e_fail "the installed languages did not load"
if [ "$EXPECT_DATA" = 1 ]; then
  loaded=$(grep -c "^Load asset (.*):${tab}OK\$" "$log" || true)
  [ "$loaded" -gt 40 ] || e2e_fail "only $loaded assets loaded from the installed data pack"
  ! grep -q "FAILED\$" "$log" || e2e_fail "a start-up step failed: $(grep -m1 'FAILED$' "$log")"
  grep -qxF "Opening screen (Windowed):${tab}OK" "$log" || e2e_fail "no window was opened"
  e2e_log "game: started from $game_dir, $loaded assets, quit with status 0"
else
  [ "$(tail -n1 "$log")" = "Load asset (font):${tab}FAILED" ] ||
    e2e_fail "without a data pack the log should end with the font's FAILED line"
  e2e_log "game: started from $game_dir, no data pack: message box, status 0"
fi

# ------------------------------------------------------ Debian package ----
# Into a folder of the test's own; the package is never installed here.
(cd "$E2E_TMP" && timeout 120 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_TMP/cpack") \
  >"$E2E_OUT/cpack.txt" 2>&1 || { tail -n 30 "$E2E_OUT/cpack.txt" >&2; e2e_fail "cpack -G DEB failed"; }
deb=$(ls "$E2E_TMP"/cpack/*.deb)
[ "$(basename "$deb")" = "orlimen_${PROJECT_VERSION}_amd64.deb" ] || e2e_fail "package name $(basename "$deb")"
dpkg-deb -c "$deb" >"$E2E_OUT/deb-contents.txt"
awk '$1 !~ /^d/ { print substr($6, 2) }' "$E2E_OUT/deb-contents.txt" | sort |
  diff -u "$E2E_TMP/expected.txt" - >&2 || e2e_fail "the package holds other files than the install (- install, + package)"
grep -qF ".$launcher -> $link" "$E2E_OUT/deb-contents.txt" || e2e_fail "the package's launcher is not the link to the game"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package) $(field Version) $(field Section)" = "orlimen $PROJECT_VERSION games" ] ||
  e2e_fail "package $(field Package) $(field Version) in $(field Section)"
[ -n "$(field Maintainer)" ] || e2e_fail "the package has no maintainer"
[ "$(field Description | wc -l)" -ge 3 ] || e2e_fail "the package has no long description: $(field Description)"
depends=$(field Depends)
for library in libc6 libgtk-3-0 libsdl1.2 libvorbisfile3 libarchive13 libgl1 libpng16-16; do
  [[ $depends == *"$library"* ]] || e2e_fail "the package does not depend on $library: $depends"
done

# The same bytes as the install, except the game, which is stripped.
dpkg-deb -x "$deb" "$E2E_TMP/deb"
while read -r file; do
  [ "$file" = "$game_dir/Orlimen" ] || [ -L "$root$file" ] && continue
  cmp -s "$root$file" "$E2E_TMP/deb$file" || e2e_fail "the package's $file differs from the installed one"
done <"$E2E_TMP/expected.txt"
readelf -S "$E2E_TMP/deb$game_dir/Orlimen" | grep -q '\.debug_info' && e2e_fail "the packaged game is not stripped"
[ -x "$E2E_TMP/deb$game_dir/Orlimen" ] || e2e_fail "the packaged game is not executable"
e2e_log "package: $(basename "$deb"), $(wc -l <"$E2E_TMP/expected.txt") files, depends on $(echo "$depends" | tr ',' '\n' | wc -l) packages"

# ----------------------------------------------------------- uninstall ----
DESTDIR="$root" cmake -DMANIFEST="$E2E_TMP/manifest.txt" -P "$SOURCE_DIR/packaging/Uninstall.cmake" \
  >"$E2E_OUT/uninstall.txt" 2>&1 || { cat "$E2E_OUT/uninstall.txt" >&2; e2e_fail "uninstall failed"; }
left=$(cd "$root" && find . \( -type f -o -type l \) -printf '/%P\n')
[ -z "$left" ] || e2e_fail "uninstall left files behind: $left"
for dir in "$game_dir" "$prefix/$DOCDIR"; do
  [ ! -e "$root$dir" ] || e2e_fail "uninstall left the folder $dir"
done
[ -d "$root$prefix/$DATADIR/applications" ] || e2e_fail "uninstall removed a shared folder"

e2e_pass
