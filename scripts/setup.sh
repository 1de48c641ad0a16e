#!/usr/bin/env bash
# Installs what the build, the game and the tests need (Debian 12, as root).
# Does nothing when everything is already there.
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-svg-dev
      qt6-image-formats-plugins libqt6svg6 libxcb-damage0-dev xvfb xauth openbox fonts-dejavu-core
      desktop-file-utils appstream clang libclang-rt-14-dev libfaketime)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
