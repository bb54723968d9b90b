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


def text_of(element):
    """The text of a .ts element: lupdate writes a control character such
    as CR as <byte value="xd"/>."""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def set_text(element, text):
    """The reverse of text_of."""
    pieces = text.split("\r")
    element.text = pieces[0]
    for piece in pieces[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = piece


def main():
    tree = ET.parse(sys.argv[1])
    # English's two plural forms, filled alike.
    tree.getroot().set("language", "en")
    for message in tree.iter("message"):
        source = text_of(message.find("source"))
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                set_text(ET.SubElement(translation, "numerusform"), pseudo(source))
        else:
            set_text(translation, pseudo(source))
    # Qt's own words on the standard buttons, which Qt's translations give
    # in the desktop's language: marked too, to show they are Qt's.
    theme = ET.SubElement(tree.getroot(), "context")
    ET.SubElement(theme, "name").text = "QPlatformTheme"
    for word in ("OK", "Save", "Save All", "Open", "&Yes", "Yes to &All", "&No", "N&o to All", "Abort", "Retry",
                 "Ignore", "Close", "Cancel", "Discard", "Help", "Apply", "Reset", "Restore Defaults"):
        message = ET.SubElement(theme, "message")
        ET.SubElement(message, "source").text = word
        ET.SubElement(message, "translation").text = pseudo(word)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
