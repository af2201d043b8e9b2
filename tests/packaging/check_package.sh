#!/usr/bin/env bash
# Builds the .deb into a scratch folder and checks what it would put on a
# machine: the program, its icon, the launcher, and the Qt packages it needs.
# Usage: check_package.sh <cpack> <build dir>
set -euo pipefail

cpack="$1"
build="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "package check failed: $*" >&2
    exit 1
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack did not build the package"
fi
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb="${debs[0]}"

listing="$(dpkg-deb -c "$deb")"
has_file() { # mode prefix, path
    grep -Eq "^$1.* \./usr/$2\$" <<<"$listing" || fail "no $2 (mode $1) in the package"
}
has_file "-rwxr-xr-x" "bin/servo-config"
has_file "-rw-r--r--" "share/servo-config/vy.png"
has_file "-rw-r--r--" "share/applications/servo-config.desktop"
for size in 48 128 256; do
    has_file "-rw-r--r--" "share/icons/hicolor/${size}x${size}/apps/servo-config.png"
done

depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt5core5a libqt5gui5 libqt5widgets5 libqt5serialport5; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = servo-config ] || fail "wrong package name"

extract() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/$1"; }

# The icon is a PNG, and the launcher starts the program beside it.
[ "$(extract share/servo-config/vy.png | head -c 8 | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] \
    || fail "vy.png is not a PNG"
launcher="$(extract share/applications/servo-config.desktop)"
for line in "Exec=/usr/bin/servo-config" "Path=/usr/share/servo-config" "Icon=servo-config" \
    "Name=Servo Configuration"; do
    grep -qx "$line" <<<"$launcher" || fail "launcher lacks $line"
done
if command -v desktop-file-validate >/dev/null; then
    extract share/applications/servo-config.desktop >"$scratch/servo-config.desktop"
    desktop-file-validate "$scratch/servo-config.desktop" || fail "launcher does not validate"
fi

echo "package ok: $(basename "$deb"), Depends: $depends"
