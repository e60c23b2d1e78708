"""Reads an exported CSV with Python's own csv module and checks it against the tab-separated lines
that --print wrote for the same project: the same tasks, in the same order, field for field."""
import csv
import sys

csv_path, printed_path = sys.argv[1], sys.argv[2]
with open(csv_path, newline="", encoding="utf-8") as f:
    exported = list(csv.reader(f, strict=True))
with open(printed_path, encoding="utf-8") as f:
    printed = [line.rstrip("\n").split("\t") for line in f]

assert exported == printed, f"CSV {exported!r}\n!= printed {printed!r}"
names = [row[1] for row in exported[1:]]
assert 'Say "hello"' in names and "Base, first" in names and "Caf\u00e9 report" in names, names
print(f"{len(exported) - 1} tasks read back")
