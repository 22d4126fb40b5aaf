#!/usr/bin/env python3
"""Folds the texts lupdate found into the one context the program translates in, and merges
them into an existing translation file: a text keeps its translation, a new text comes in
unfinished, a text no longer in the sources is dropped.

  merge_ts_contexts.py EXTRACTED.ts TRANSLATION.ts [--language en_US]
"""
import argparse
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

CONTEXT = "Quintela"


def element_text(element):
    """The text of a <source> or <translation>, with its <byte value="xd"/> control characters."""
    if element is None:
        return None
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def set_element_text(element, text):
    """Writes text into element, control characters other than line feed and tab as <byte>."""
    element.text, last = "", None
    for char in text:
        if ord(char) < 0x20 and char not in "\n\t":
            last = ET.SubElement(element, "byte", value="x%x" % ord(char))
            last.tail = ""
        elif last is None:
            element.text += char
        else:
            last.tail += char


def messages(tree):
    """source -> (translation text, finished) in the order lupdate met them, each source once."""
    seen = {}
    for message in tree.getroot().iter("message"):
        source = element_text(message.find("source"))
        if source is None or source in seen:
            continue
        translation = message.find("translation")
        finished = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
        seen[source] = (element_text(translation) or "", finished)
    return seen


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("extracted", type=Path)
    parser.add_argument("translation", type=Path)
    parser.add_argument("--language", default="en_US")
    args = parser.parse_args()

    found = messages(ET.parse(args.extracted))
    known = messages(ET.parse(args.translation)) if args.translation.exists() else {}

    root = ET.Element("TS", version="2.1", language=args.language, sourcelanguage="ru_RU")
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = CONTEXT
    unfinished = 0
    for source in found:
        message = ET.SubElement(context, "message")
        set_element_text(ET.SubElement(message, "source"), source)
        text, finished = known.get(source, ("", False))
        translation = ET.SubElement(message, "translation")
        set_element_text(translation, text)
        if not (finished and text):
            translation.set("type", "unfinished")
            unfinished += 1
    # Indentation only between elements of the file's structure: inside <source> and
    # <translation> every character counts.
    root.text, context.tail = "\n  ", "\n"
    context.text = "\n    "
    for element in context:
        element.tail = "\n    "
        if element.tag == "message":
            element.text = "\n      "
            element[0].tail, element[1].tail = "\n      ", "\n    "
    context[-1].tail = "\n  "
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + ET.tostring(root, encoding="unicode") + "\n"
    args.translation.write_text(text, encoding="utf-8")
    print(f"{args.translation}: {len(found)} texts, {unfinished} without a translation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
