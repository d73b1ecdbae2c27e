#!/usr/bin/env bash
# Installs the Debian packages that building and testing Skyhop need, only those missing.
# Safe to run any number of times.
#
#   scripts/setup.sh            what make run, make test and make package need
#   scripts/setup.sh package    and lintian, for make package-check
set -euo pipefail

packages=(
  build-essential cmake g++ make
  qt6-base-dev
  # The chart's text and the PNG files, made without Qt: fonts found by fontconfig, shaped by
  # HarfBuzz, drawn by FreeType; libpng writes the files.
  libfreetype-dev libfontconfig-dev libharfbuzz-dev libpng-dev pkg-config
  # The window asks the window manager for its frame before it first shows, and the X server
  # for held keys as one release.
  libxcb1-dev libxcb-xkb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  # The window's end-to-end test: an X server, keys and clicks, screenshots; xvfb-run wants xauth;
  # window geometry (xwininfo) and a window manager to place the window under.
  xvfb xauth xdotool imagemagick x11-utils openbox
  # ... and its accessibility test: a session bus, the accessibility bus and pyatspi to read it.
  dbus-daemon at-spi2-core python3-pyatspi
  # The installed extras' tests: the manual pages through groff, the metainfo through appstreamcli.
  groff-base appstream
  # make package: dpkg-shlibdeps finds the libraries' packages, file tells it which files are ELF.
  dpkg-dev file
)
if [ "${1:-}" = package ]; then
  packages+=(lintian)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# With both Liberation packages, which of them serves "Arial" depends on install order.
if dpkg-query -W -f='${Status}' fonts-liberation 2>/dev/null | grep -q 'install ok installed'; then
  echo "setup: note: fonts-liberation is installed beside fonts-liberation2; chart text may differ" >&2
fi
