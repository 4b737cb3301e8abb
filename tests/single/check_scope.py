"""Checks that the single-file header's implementation declares no name at global scope.

    python3 check_scope.py <clang++> <single header>

Clang dumps the syntax tree of a translation unit that includes the header; every declaration
at global scope that stands in the implementation part (after the public header's text) and
introduces a name, rather than defining one the public header or the C library declared, is
reported: such a name would clash with a program's own.
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

LOCATION = re.compile(r"(<built-in>|<scratch space>|[^\s<>,]+):(\d+):\d+")
NODE = re.compile(r"^((?:[| `] )*)[|`]-(\w+) ")
MARKER = "// ===== Implementation"


def main(compiler, header):
    header = Path(header).resolve()
    lines = header.read_text().split("\n")
    first_private = next(i for i, text in enumerate(lines) if text.startswith(MARKER)) + 1
    with tempfile.TemporaryDirectory() as work:
        source = Path(work) / "user.cpp"
        source.write_text(f'#include "{header}"\n')
        dump = subprocess.run(
            [compiler, "-std=c++17", "-fsyntax-only", "-Xclang", "-ast-dump", str(source)],
            check=True, capture_output=True, text=True).stdout

    current_file, current_line = None, 0
    found = []
    definitions = 0
    for text in dump.split("\n"):
        node = NODE.match(text)
        first = True
        located_file, located_line = None, 0
        for match in LOCATION.finditer(text):
            if match.group(1) != "line":
                current_file = match.group(1)
            current_line = int(match.group(2))
            if first:
                located_file, located_line, first = current_file, current_line, False
        if not node or located_file is None:
            continue
        depth = len(node.group(1)) // 2
        kind = node.group(2)
        in_header = Path(located_file).resolve() == header if located_file[0] != "<" else False
        if depth != 0 or not in_header or located_line < first_private:
            continue
        if kind in ("NamespaceDecl", "LinkageSpecDecl") or " prev " in text or " parent " in text:
            definitions += kind not in ("NamespaceDecl", "LinkageSpecDecl")
            if kind == "NamespaceDecl" and not text.rstrip().endswith(" korvane"):
                found.append(text.strip())
            continue
        found.append(text.strip())

    if definitions == 0:
        print(f"{header.name}: no definition of the implementation was seen in the dump")
        return 1
    for text in found:
        print(f"{header.name}: a name at global scope: {text}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
