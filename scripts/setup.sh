# Shared by scripts/run and scripts/test: installs what is missing, then
# configures and builds into build/. Source it; it sets $ROOT and $BUILD.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${SERVO_BUILD_DIR:-$ROOT/build}"

# dpkg-dev names the .deb's library packages; desktop-file-utils checks its
# launcher; clang and its runtime libraries build the fuzz target.
PACKAGES=(cmake make g++ pkg-config qtbase5-dev libqt5serialport5-dev dpkg-dev desktop-file-utils
    clang libclang-rt-14-dev
    ${EXTRA_PACKAGES:-})

install_missing_packages() {
    local missing=()
    local package
    for package in "${PACKAGES[@]}"; do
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

# Like build_tree, into the folder given first (build-asan, build-tsan, ...).
build_tree_in() {
    local folder="$1"
    shift
    BUILD="$folder" build_tree "$@"
}
