#!/usr/bin/env bash
# Every sentence of the sources is in each catalogue, translated: lupdate
# reads the sources into a copy of the catalogue, which must then hold no
# unfinished entry. A sentence added or changed without its translation
# comes in unfinished and is named here.
#
#   check_catalogues.sh LUPDATE SOURCE_ROOT "FOLDER..." CATALOGUE...
set -euo pipefail
lupdate="$1"
root="$2"
read -r -a folders <<<"$3"
shift 3
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failed=0
for catalogue in "$@"; do
    copy="$scratch/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    (cd "$root" && "$lupdate" -silent -locations none -no-obsolete -I . "${folders[@]}" -ts "$copy")
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    if [ "$unfinished" -ne 0 ]; then
        echo "$(basename "$catalogue"): $unfinished sentences without a translation, such as:"
        grep -B1 'type="unfinished"' "$copy" | grep '<source>' | head -n 10
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "Every sentence translated in: $*"
exit "$failed"
