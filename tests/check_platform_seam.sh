#!/usr/bin/env bash
# Fails when a game folder includes a header of a desktop library: the game
# reaches the machine only through platform/.
set -u
src=$1
bad=$(grep -rnE '#\s*include\s*[<"](gtk/|gdk/|X11/|GL/|SDL|cairo|pango|glib|png\.h|vorbis|fontconfig)' \
      "$src/shell" "$src/persist" "$src/display" "$src/game" "$src/screens" "$src/audio" 2>/dev/null)
if [ -n "$bad" ]; then
  echo "desktop library headers outside platform/:"
  echo "$bad"
  exit 1
fi
echo "platform seam intact"
