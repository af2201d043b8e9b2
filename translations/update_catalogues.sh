#!/usr/bin/env bash
# Reads the sources' sentences into each catalogue: new sentences come in
# unfinished, vanished ones go, and a sentence whose code moved to another
# class keeps its translation (carry_over.py), which lupdate alone would
# drop with its old context.
#
#   update_catalogues.sh LUPDATE "FOLDER..." CATALOGUE...   (from the source root)
set -euo pipefail
lupdate="$1"
read -r -a folders <<<"$2"
shift 2
here="$(dirname "$0")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for catalogue in "$@"; do
    cp "$catalogue" "$scratch/before.ts"
    "$lupdate" -silent -locations none -no-obsolete -I . "${folders[@]}" -ts "$catalogue"
    python3 "$here/carry_over.py" "$scratch/before.ts" "$catalogue"
    # Written again in lupdate's own layout.
    "$lupdate" -silent -locations none -no-obsolete -I . "${folders[@]}" -ts "$catalogue"
done
