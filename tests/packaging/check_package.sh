#!/usr/bin/env bash
# Builds the .deb into a scratch folder and checks what it would put on a
# machine: the programs, the icon, the launcher, the AppStream metainfo (as
# appstreamcli judges it), the manual pages, servoctl's bash completion, the
# copyright file and changelog, and the Qt packages it needs; then, when
# asked and lintian is installed, lintian's verdict (errors fail, warnings and
# notes are shown).
# Usage: check_package.sh <cpack> <build dir> <Qt major version> [lintian]
set -euo pipefail

cpack="$1"
build="$2"
qt="$3"
lint="${4:-}"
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
for program in servo-config servoctl servo-sim servo-config-demo; do
    has_file "-rwxr-xr-x" "bin/$program"
    has_file "-rw-r--r--" "share/man/man1/$program.1.gz"
done
has_file "-rw-r--r--" "share/bash-completion/completions/servoctl"
has_file "-rw-r--r--" "share/servo-config/vy.png"
for language in de zh_CN; do
    has_file "-rw-r--r--" "share/servo-config/translations/servo-config_$language.qm"
done
has_file "-rw-r--r--" "share/applications/servo-config.desktop"
for size in 48 128 256; do
    has_file "-rw-r--r--" "share/icons/hicolor/${size}x${size}/apps/servo-config.png"
done
has_file "-rw-r--r--" "share/doc/servo-config/copyright"
has_file "-rw-r--r--" "share/doc/servo-config/changelog.gz"

# The Qt libraries of the version built against, and none of the other
# (Debian 13 names some of them with a t64 suffix).
depends="$(dpkg-deb -f "$deb" Depends)"
case "$qt" in
5)
    needed=("libqt5core5(a|t64)" "libqt5gui5(t64)?" "libqt5widgets5(t64)?" libqt5serialport5)
    other=libqt6
    ;;
6)
    needed=("libqt6core6(t64)?" "libqt6gui6(t64)?" "libqt6widgets6(t64)?" libqt6serialport6)
    other=libqt5
    ;;
*) fail "unknown Qt major version: $qt" ;;
esac
for package in "${needed[@]}"; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
! grep -q "$other" <<<"$depends" || fail "Depends names $other packages: $depends"
[ "$(dpkg-deb -f "$deb" Package)" = servo-config ] || fail "wrong package name"
# servoctl's completion needs bash-completion's loader.
grep -Eq "(^|, )bash-completion( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" \
    || fail "Recommends lacks bash-completion: $(dpkg-deb -f "$deb" Recommends)"
version="$(dpkg-deb -f "$deb" Version)"
grep -Eq '^[^<>]+ <[^ <>@]+@[^ <>@]+\.[^ <>@]+>$' <<<"$(dpkg-deb -f "$deb" Maintainer)" \
    || fail "Maintainer is not Name <address>: $(dpkg-deb -f "$deb" Maintainer)"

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

# One metainfo file, named after its component ID, that launches the launcher
# above and passes appstreamcli's strictest check (without the network, so
# the screenshot's address is not fetched).
metainfo=($(grep -Eo 'share/metainfo/[^ /]+\.metainfo\.xml$' <<<"$listing" || true))
[ ${#metainfo[@]} -eq 1 ] || fail "expected one metainfo file, found: ${metainfo[*]:-none}"
has_file "-rw-r--r--" "${metainfo[0]}"
component_id="$(basename "${metainfo[0]}" .metainfo.xml)"
extract "${metainfo[0]}" >"$scratch/$component_id.metainfo.xml"
grep -q "<id>$component_id</id>" "$scratch/$component_id.metainfo.xml" \
    || fail "${metainfo[0]} does not name $component_id"
grep -q '<launchable type="desktop-id">servo-config.desktop</launchable>' \
    "$scratch/$component_id.metainfo.xml" || fail "${metainfo[0]} does not launch servo-config.desktop"
for program in servo-config servoctl servo-sim servo-config-demo; do
    grep -q "<binary>$program</binary>" "$scratch/$component_id.metainfo.xml" \
        || fail "${metainfo[0]} does not name $program among what it provides"
done
command -v appstreamcli >/dev/null \
    || fail "appstreamcli (Debian package appstream) is needed to check the metainfo"
appstreamcli validate --no-net --pedantic "$scratch/$component_id.metainfo.xml" \
    || fail "${metainfo[0]} does not validate"

# Each manual page names its program; the copyright file is machine-readable
# and grants the MIT (Expat) licence; the changelog's entry is this version.
for program in servo-config servoctl servo-sim servo-config-demo; do
    page="$(extract "share/man/man1/$program.1.gz" | gzip -dc)"
    grep -q "^\.TH ${program^^} 1 " <<<"$page" || fail "$program.1 has no .TH for $program"
    grep -q "^$program \\\\- " <<<"$page" || fail "$program.1 does not name $program"
done
copyright="$(extract share/doc/servo-config/copyright)"
for line in "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "Files: *" "Copyright: 2026 servo-config developers" "License: Expat" \
    " Permission is hereby granted, free of charge, to any person obtaining a copy"; do
    grep -qxF "$line" <<<"$copyright" || fail "copyright lacks: $line"
done
# servoctl's manual page gives every exit code; its completion completes it.
for code in 0 1 2 3 4 5 6 7 130; do
    grep -qx "\.B $code" <<<"$(extract share/man/man1/servoctl.1.gz | gzip -dc)" \
        || fail "servoctl.1 does not give exit code $code"
done
grep -qx "complete -F _servoctl servoctl" <<<"$(extract share/bash-completion/completions/servoctl)" \
    || fail "the bash completion does not complete servoctl"
changelog="$(extract share/doc/servo-config/changelog.gz | gzip -dc)"
grep -q "^servo-config ($version) " <<<"$changelog" || fail "changelog does not start with $version"

if [ "$lint" = lintian ]; then
    if command -v lintian >/dev/null; then
        # Run as root, lintian says that it should not be; that line is left out.
        if ! lintian --display-info --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1; then
            grep -v "running with root privileges" "$scratch/lintian.log" >&2
            fail "lintian found errors"
        fi
        grep -v "running with root privileges" "$scratch/lintian.log" || true
    else
        echo "lintian is not installed: the package was not checked by it"
    fi
fi

echo "package ok: $(basename "$deb"), Depends: $depends"
