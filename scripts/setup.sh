#!/usr/bin/env bash
# Installs, only when missing, every package the game, its tools and its
# tests need on Debian 12; then fetches the font. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libvorbis-dev libogg-dev libarchive-dev
  libsdl1.2-compat-dev libgl-dev libglu1-mesa-dev libx11-dev libxxf86vm-dev libxrandr-dev
  libgtk-3-dev libcairo2-dev libpango1.0-dev libfontconfig-dev libgdk-pixbuf-2.0-dev
  libimagequant-dev
  xvfb xauth xdotool libgl1-mesa-dri mesa-utils x11-utils openbox imagemagick sox vorbis-tools
  xserver-xorg-core xserver-xorg-video-dummy
  clang libclang-rt-14-dev
  desktop-file-utils appstream
  dpkg-dev groff-base man-db binutils
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm fetches the font; the machine may already have Node.js from elsewhere.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests run the game under the locales of its first eight languages,
# most of which write the decimal point as a comma, and under an Austrian
# desktop, whose language the game serves with German. Generated only when
# missing.
missing_locales=()
for name in en_GB de_DE fr_FR es_ES it_IT nl_NL pl_PL pt_BR de_AT; do
  locale -a 2>/dev/null | grep -qx "$name.utf8" || missing_locales+=("$name")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "generating locales: ${missing_locales[*]}"
  for name in "${missing_locales[@]}"; do
    # Listed in /etc/locale.gen, so that a later locale-gen keeps them.
    if grep -q "^# *$name.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      "${sudo_cmd[@]}" sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$name.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

if [ -x scripts/fetch-font.sh ]; then
  bash scripts/fetch-font.sh
fi
