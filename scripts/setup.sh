# Shared by ./scripts/run and ./scripts/test: installs what is missing and
# builds into build/. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

# What building and running the program needs: ./scripts/run installs only
# these.
PROGRAM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6sql6-sqlite
  libx11-dev libxtst-dev libxi-dev libx11-xcb-dev libxcb1-dev libcanberra-dev libasound2-dev zlib1g-dev
  libcups2-dev qtkeychain-qt6-dev libsofia-sip-ua-glib-dev libphonenumber-dev libprotobuf-dev libldap-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core xdg-utils
)

# What the tests, the benchmarks and the package need besides: servers and
# peers the tests start, window managers, the test frameworks. A server's
# optional modules come in packages of their own (kamailio's tls.so is in
# kamailio-tls-modules): every program, module and Python import a test
# starts or loads is named here, not left to another package's dependencies.
DEVELOPMENT_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
  python3 libfaketime
  cups-daemon cups-client poppler-utils
  dpkg-dev file librsvg2-bin desktop-file-utils appstream man-db
  xvfb icewm openbox xfwm4 xdotool wmctrl x11-utils imagemagick xauth dbus-daemon dbus-bin
  lintian clang-format
  python3-vobject abook khard vdirsyncer
  at-spi2-core python3-pyatspi python3-gi
  radicale gnome-keyring curl openssl sqlite3
  kamailio kamailio-tls-modules baresip-core
  slapd ldap-utils
  bindfs gnome-settings-daemon-common libglib2.0-bin xdg-desktop-portal
)

# What ./scripts/package needs besides the program's own: the tools that
# find the libraries it links to and render its icons.
PACKAGE_PACKAGES=(dpkg-dev file librsvg2-bin)

# ./scripts/run sets this to "program" and ./scripts/package to "package"
# before they source this file.
WANTED="${WANTED:-everything}"
if [ "$WANTED" = program ]; then
  PACKAGES=("${PROGRAM_PACKAGES[@]}")
elif [ "$WANTED" = package ]; then
  PACKAGES=("${PROGRAM_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}")
else
  PACKAGES=("${PROGRAM_PACKAGES[@]}" "${DEVELOPMENT_PACKAGES[@]}")
fi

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

# The program alone: the executable, its link launcher and the modules it
# loads on first use. A build folder made this way gains the tests at the
# next ./scripts/test.
build_program() {
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
  fi
  cmake --build "$BUILD" -j "$(nproc)" --target program
}

# Everything: the program, the tests and the benchmarks.
build() {
  if [ ! -f "$BUILD/CMakeCache.txt" ] || ! grep -qx 'BUILD_TESTING:BOOL=ON' "$BUILD/CMakeCache.txt"; then
    # shellcheck disable=SC2086 # options for CMake, split on purpose
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON ${TELVARIN_CMAKE_OPTIONS:-}
  fi
  cmake --build "$BUILD" -j "$(nproc)"
}
