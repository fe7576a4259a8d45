#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5xmlpatterns5-dev
  qttools5-dev-tools qt5-assistant
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libhidapi-dev libftdi1-dev
  xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
