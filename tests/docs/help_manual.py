#!/usr/bin/env python3
"""Holds korvane-problem's help screen to the manual: the fenced block after the marker line in
docs/manual.md must be, byte for byte, what --help prints (and -h, and a command's --help).
    help_manual.py <korvane-problem> <manual.md>"""
import difflib
import subprocess
import sys

MARKER = "<!-- korvane-problem --help -->"


def manual_screen(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    start = lines.index(MARKER) + 1
    if lines[start] != "```text":
        sys.exit(f"{path}: the marker is not followed by a ```text block")
    end = lines.index("```", start + 1)
    return "".join(line + "\n" for line in lines[start + 1:end])


def main():
    tool, manual = sys.argv[1], sys.argv[2]
    expected = manual_screen(manual)
    faults = 0
    for arguments in (["--help"], ["-h"], ["run", "--help"]):
        shown = subprocess.run([tool] + arguments, capture_output=True)
        screen = shown.stdout.decode("utf-8")
        if shown.returncode != 0 or shown.stderr or screen != expected:
            faults += 1
            print(f"korvane-problem {' '.join(arguments)}: exit {shown.returncode}, "
                  f"standard error {shown.stderr!r}, against {manual}:")
            sys.stdout.writelines(difflib.unified_diff(
                expected.splitlines(True), screen.splitlines(True), "manual", " ".join(arguments)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
