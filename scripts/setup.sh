# Shared by ./scripts/run and ./scripts/test: installs what is missing and
# builds into build/. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6sql6-sqlite
  libx11-dev libxtst-dev libxi-dev libx11-xcb-dev libxcb1-dev libxcb-damage0-dev libcanberra-dev libasound2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xdg-utils python3 libfaketime
  cups-daemon cups-client libcups2-dev poppler-utils
  dpkg-dev librsvg2-bin desktop-file-utils appstream
  xvfb icewm openbox xfwm4 xdotool wmctrl x11-utils imagemagick xauth dbus-daemon dbus-bin
  lintian
  python3-vobject abook khard vdirsyncer
  at-spi2-core python3-pyatspi
  qtkeychain-qt6-dev radicale gnome-keyring
)

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install_missing() {
  local missing
  missing=$(missing_packages | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
  else
    echo "Some packages are missing. Run this once, then start again:"
    echo "  sudo apt-get update && sudo apt-get install -y $missing"
    exit 1
  fi
}

build() {
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$BUILD" -j "$(nproc)"
}
