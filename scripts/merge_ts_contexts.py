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


def messages(tree):
    """(source, translation element or None) in the order lupdate met them, each source once."""
    seen = {}
    for message in tree.getroot().iter("message"):
        source = message.findtext("source")
        if source is not None and source not in seen:
            seen[source] = message.find("translation")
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
        ET.SubElement(message, "source").text = source
        old = known.get(source)
        translation = ET.SubElement(message, "translation")
        if old is not None and old.text and old.get("type") not in ("unfinished", "vanished", "obsolete"):
            translation.text = old.text
        else:
            translation.set("type", "unfinished")
            if old is not None and old.text:
                translation.text = old.text
            unfinished += 1
    ET.indent(root)
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + ET.tostring(root, encoding="unicode") + "\n"
    args.translation.write_text(text, encoding="utf-8")
    print(f"{args.translation}: {len(found)} texts, {unfinished} without a translation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
