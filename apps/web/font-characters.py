#!/usr/bin/env python3
"""Writes every character the game can show: printable ASCII (numbers, level names, the log)
and each other character that appears in the given source and asset files."""
import sys

out, *sources = sys.argv[1:]
chars = {chr(c) for c in range(0x20, 0x7F)}
for source in sources:
    with open(source, encoding="utf-8") as f:
        chars.update(c for c in f.read() if ord(c) >= 0xA0)
with open(out, "w", encoding="utf-8") as f:
    f.write("".join(sorted(chars)))
