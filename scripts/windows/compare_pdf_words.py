#!/usr/bin/env python3
"""Compares the words of two PDFs as `pdftotext -bbox` places them: the same words, in the same
order, on the same pages, each edge within a tolerance (points). Exit status 0 when they match,
1 with the differences listed otherwise."""
import argparse
import html
import re
import subprocess
import sys

WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')
PAGE = re.compile(r'<page width="([\d.]+)" height="([\d.]+)">')


def words(pdf):
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True,
                         text=True).stdout
    pages = []
    for chunk in out.split("<page ")[1:]:
        size = PAGE.match("<page " + chunk)
        pages.append({
            "size": tuple(float(v) for v in size.groups()) if size else None,
            "words": [(html.unescape(m.group(5)), tuple(float(v) for v in m.groups()[:4]))
                      for m in WORD.finditer(chunk)],
        })
    return pages


def compare(expected, actual, tolerance):
    problems = []
    if len(expected) != len(actual):
        problems.append(f"{len(expected)} pages expected, {len(actual)} found")
    for number, (want, got) in enumerate(zip(expected, actual), start=1):
        if want["size"] != got["size"]:
            problems.append(f"page {number}: size {want['size']} expected, {got['size']} found")
        if len(want["words"]) != len(got["words"]):
            problems.append(f"page {number}: {len(want['words'])} words expected, "
                            f"{len(got['words'])} found")
        for (text_a, box_a), (text_b, box_b) in zip(want["words"], got["words"]):
            if text_a != text_b:
                problems.append(f"page {number}: word {text_a!r} expected, {text_b!r} found")
                continue
            worst = max(abs(a - b) for a, b in zip(box_a, box_b))
            if worst > tolerance:
                problems.append(f"page {number}: {text_a!r} at {box_a} expected, {box_b} found "
                                f"({worst:.2f} pt off)")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("expected")
    parser.add_argument("actual")
    parser.add_argument("--tolerance", type=float, default=0.5)
    args = parser.parse_args()
    expected, actual = words(args.expected), words(args.actual)
    problems = compare(expected, actual, args.tolerance)
    count = sum(len(p["words"]) for p in expected)
    if problems:
        print(f"{args.actual}: {len(problems)} differences from {args.expected}:")
        for problem in problems[:40]:
            print("  " + problem)
        return 1
    print(f"{args.actual}: {count} words at the same places (within {args.tolerance} pt)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
