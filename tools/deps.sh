#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  # the house format of the sources, checked by tools/test.sh
  clang-format-14
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5xmlpatterns5-dev
  # the older program's Access files: MDB Tools' library, and its tools for the tests
  mdbtools-dev mdbtools
  qttools5-dev-tools qttools5-dev qt5-assistant
  # Qt's own texts (standard buttons, file and print dialogs) in the shipped languages
  qttranslations5-l10n
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev
  libhidapi-dev libftdi1-dev
  xvfb xauth
  # a window manager that frames the windows of the tests on the smallest screen
  openbox
  # the printed report: its PDF rendered to pictures in the tests, and its font
  poppler-utils fonts-liberation
  # the sound player: Qt Multimedia with its GStreamer back end and WAV decoding
  qtmultimedia5-dev libqt5multimedia5-plugins gstreamer1.0-plugins-good
  # xdg-open, which hands the product pages' links to the desktop
  xdg-utils
)
# ./tools/deps.sh fuzz adds what the fuzz targets need: clang with its sanitizer
# and libFuzzer runtimes, and the symbolizer for readable reports.
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-dev llvm)
fi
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
