#!/usr/bin/env python3
"""Carries translations over to sentences that moved to another context.

    carry_over.py BEFORE AFTER

BEFORE is a catalogue as it was before lupdate read the sources again, AFTER
the same catalogue after it. A sentence whose code moved to another class
comes back from lupdate unfinished, in its new context; where BEFORE holds a
finished translation of the same source text (and the same disambiguation
comment), AFTER takes it, finished. Nothing else in AFTER changes.
"""
import copy
import sys
import xml.etree.ElementTree as ET


def key(message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment") or ""
    return source, comment, message.get("numerus") == "yes"


def finished(translation):
    return translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")


def main(before_path, after_path):
    before = ET.parse(before_path)
    known = {}
    for message in before.iter("message"):
        translation = message.find("translation")
        if finished(translation):
            known.setdefault(key(message), translation)

    after = ET.parse(after_path)
    carried = 0
    for message in after.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") != "unfinished":
            continue
        found = known.get(key(message))
        if found is None:
            continue
        index = list(message).index(translation)
        message.remove(translation)
        message.insert(index, copy.deepcopy(found))
        carried += 1
    if carried:
        ET.indent(after, space="    ")
        with open(after_path, "wb") as out:
            out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            after.write(out, encoding="utf-8", xml_declaration=False)
            out.write(b"\n")
    print(f"{after_path}: {carried} translations carried over to sentences that moved")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
