# Shared by the scripts in this folder: installs the Debian packages a script
# needs when they are missing, then configures and builds. Source it; it sets
# $ROOT and $BUILD.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${SERVO_BUILD_DIR:-$ROOT/build}"

# What building the tool (and its demo and benchmark) needs.
BUILD_PACKAGES=(cmake make g++ pkg-config qtbase5-dev libqt5serialport5-dev qttools5-dev-tools)
# The same against Qt 6 (cmake -DSERVO_QT_MAJOR=6). CMake's configuration of
# Qt 6 Gui insists on OpenGL's headers (libgl-dev); qt6-base-dev brings them
# on Debian 12, and the offscreen platform comes with libqt6gui6.
QT6_BUILD_PACKAGES=(qt6-base-dev qt6-serialport-dev libgl-dev qt6-l10n-tools)
# What the screen reader's test needs (tests/app/tst_screen_reader.py): an X
# server and xprop for the demo's display, a D-Bus session, the AT-SPI bus
# and registry, and Debian's python3 with pyatspi to walk the tree.
SCREEN_READER_TEST_PACKAGES=(xvfb x11-utils dbus at-spi2-core python3 python3-pyatspi)
# What the test of the user's language needs: the locales' sources, from which
# it makes de_DE.UTF-8 with localedef.
LANGUAGE_TEST_PACKAGES=(locales)

# install_missing_packages <package>...
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_tree() {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$BUILD" -j2
}

# build_programs <target>...: configures, then builds the programs named and
# what they need, nothing else (not the tests), showing the build's progress.
build_programs() {
    if [ ! -f "$BUILD/CMakeCache.txt" ]; then
        echo "Building $* for the first time: a few minutes on two cores (see README.md);" \
            "later starts build only what changed."
    fi
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD" -j2 --target "$@"
}

# Like build_tree, into the folder given first (build-asan, build-tsan, ...).
build_tree_in() {
    local folder="$1"
    shift
    BUILD="$folder" build_tree "$@"
}
