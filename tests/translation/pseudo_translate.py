#!/usr/bin/python3
"""Makes a pseudo-translation of a .ts file that lupdate wrote.

Usage: pseudo_translate.py IN.ts OUT.ts

Every source text is translated to itself with its letters accented and
each of its lines wrapped in ⟦ ⟧, so that a text shown without the marks
plainly never went through the translation. Placeholders (%1, %n, %L1) and
the & of a mnemonic stay as they are; plural forms get both forms.
"""

import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans("aeiouyAEIOUYcnCN", "àéîöûÿÀÉÎÖÛŸçñÇÑ")
PLACEHOLDER = re.compile(r"(%L?\d+|%n|&\S|<[^>]*>)")


def accented(text):
    # Placeholders, mnemonics and rich-text tags are kept as written.
    return "".join(part if PLACEHOLDER.fullmatch(part) else part.translate(ACCENTS)
                   for part in PLACEHOLDER.split(text))


def pseudo(text):
    return "\n".join("⟦" + accented(line) + "⟧" if line.strip() else line
                     for line in text.replace("\r\n", "\n").split("\n")).replace("\n", "\r\n" if "\r\n" in text else "\n")


def main():
    tree = ET.parse(sys.argv[1])
    # English's two plural forms, filled alike.
    tree.getroot().set("language", "en")
    for message in tree.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
