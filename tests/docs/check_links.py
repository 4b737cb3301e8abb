#!/usr/bin/env python3
"""Checks the links of the README and of every page in docs/: each relative link names a file
that exists, each #anchor a heading of its page, and every page of docs/ is one link away from
the README.
    check_links.py <source dir>"""
import pathlib
import re
import sys

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^\s*```")


def prose_lines(path):
    """The lines of a Markdown file outside fenced code blocks."""
    inside = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if FENCE.match(line):
            inside = not inside
        elif not inside:
            yield line


def anchors(path):
    """The anchors of the headings of a page, as GitHub makes them."""
    seen = {}
    for line in prose_lines(path):
        heading = re.match(r"#{1,6} (.*)", line)
        if not heading:
            continue
        slug = re.sub(r"[^\w\- ]", "", heading.group(1).lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        yield slug if count == 0 else f"{slug}-{count}"


def links(path):
    for line in prose_lines(path):
        yield from LINK.findall(re.sub(r"`[^`]*`", "", line))


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    readme = root / "README.md"
    pages = sorted((root / "docs").glob("*.md"))
    faults = []
    reached = set()
    for page in [readme] + pages:
        for target in links(page):
            if re.match(r"[a-z]+:", target):
                continue
            file_part, _, anchor = target.partition("#")
            resolved = (page.parent / file_part).resolve() if file_part else page
            where = f"{page.relative_to(root)}: {target}"
            if not resolved.exists():
                faults.append(f"{where}: no such file")
            elif anchor and resolved.suffix == ".md" and anchor not in set(anchors(resolved)):
                faults.append(f"{where}: no such heading")
            if page == readme:
                reached.add(resolved)
    faults += [f"README.md: no link to {page.relative_to(root)}" for page in pages
               if page not in reached]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
