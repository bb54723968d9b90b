#!/usr/bin/python3
"""Lists the entries of .ts files that lupdate has just brought up to date
with the sources and that a translator has still to look at: unfinished
(new or changed in the source), vanished or obsolete (no longer in the
source), or translated to nothing. Exits 1 when there is any.

Usage: unfinished.py FILE.ts...
"""

import sys
import xml.etree.ElementTree as ET


def main():
    faults = []
    for path in sys.argv[1:]:
        tree = ET.parse(path)
        for context in tree.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                kind = translation.get("type") if translation is not None else "missing"
                forms = ["".join(f.itertext()) for f in translation.iter("numerusform")] \
                    if translation is not None else []
                whole = "".join(translation.itertext()) if translation is not None else ""
                empty = not whole.strip() or (forms and not all(f.strip() for f in forms))
                if kind in ("unfinished", "vanished", "obsolete", "missing") or empty:
                    faults.append("%s: %s %s: %r" % (path.rsplit("/", 1)[-1], kind or "empty", name, source))
    for fault in faults:
        print(fault)
    print("%d entries to translate" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
