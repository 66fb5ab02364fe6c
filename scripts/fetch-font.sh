#!/usr/bin/env bash
# Fetches the game's font into third_party/fonts/, only when it is missing:
# Baloo by Ek Type, regular weight, under the SIL Open Font License 1.1
# (no Reserved Font Name). Its family name is "Baloo" as the game asks for,
# so the file is used unchanged. It comes from the npm registry, inside the
# Expo Google Fonts package of that family, and is checked by its SHA-256.
set -euo pipefail
cd "$(dirname "$0")/.."

package="@expo-google-fonts/baloo@0.0.2"
sha256="2466b115f1d612b5be7c3c51aa118d952041ad4c9ebc6b790d3659c11ae3681d"
dest="third_party/fonts"
font="$dest/Baloo-Regular.ttf"
licence="$dest/Baloo-OFL.txt"

have_font() {
  [ -f "$font" ] && [ "$(sha256sum "$font" | cut -d' ' -f1)" = "$sha256" ]
}

mkdir -p "$dest"
cp assets/pack/licenses/Baloo-OFL.txt "$licence"
if have_font; then
  exit 0
fi

if ! command -v npm >/dev/null 2>&1; then
  echo "fetch-font: npm is needed to fetch the font ($package)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "fetch-font: fetching $package"
(cd "$work" && npm pack --silent "$package" >/dev/null)
tarball="$(ls "$work"/*.tgz)"
tar -xzf "$tarball" -C "$work" "package/$sha256.ttf"
if [ "$(sha256sum "$work/package/$sha256.ttf" | cut -d' ' -f1)" != "$sha256" ]; then
  echo "fetch-font: the font in $package is not the expected file" >&2
  exit 1
fi
cp "$work/package/$sha256.ttf" "$font.tmp"
mv "$font.tmp" "$font"
echo "fetch-font: $font"
