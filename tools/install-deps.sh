#!/usr/bin/env bash
# Installs every package the build, the tests and the demo need. Idempotent:
# prints nothing and touches nothing when all of them are already there.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config lld
  qt6-base-dev libgl-dev
  libasound2-dev
  libgtest-dev libgmock-dev
  fonts-liberation2
  qt6-translations-l10n
  libshp-dev
  locales
  xvfb xauth openbox xfwm4 icewm dbus-daemon xdotool
  libxcb1-dev
  jq
  strace
  btrfs-progs
)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# A locale with a decimal comma, for the tests that check numbers do not
# follow the process locale.
if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
  echo "Generating the it_IT.UTF-8 locale"
  $SUDO localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi
