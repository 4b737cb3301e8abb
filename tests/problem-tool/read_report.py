"""Compares the verdict matrix of a report as Chromium rendered it (--dump-dom) with the plain
matrix that the same run printed, cell by cell, and checks the chart and the page's isolation.
   read_report.py <dumped DOM> <printed output> <report file>"""
import html.parser
import re
import sys


class Matrix(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.inside, self.cell, self.circles, self.limits = [], False, None, 0, 0

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table" and attrs.get("id") == "matrix":
            self.inside = True
        elif self.inside and tag == "tr":
            self.rows.append([])
        elif self.inside and tag in ("td", "th"):
            self.cell = ""
        elif tag == "circle":
            self.circles += 1
        elif tag == "line" and attrs.get("class") == "limit":
            self.limits += 1

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data

    def handle_endtag(self, tag):
        if tag == "table":
            self.inside = False
        elif self.inside and tag in ("td", "th"):
            self.rows[-1].append(" ".join(self.cell.split()))
            self.cell = None


dom, printed, report = (open(f, encoding="utf-8").read() for f in sys.argv[1:4])
rendered = Matrix()
rendered.feed(dom)
if not rendered.rows:
    sys.exit("no matrix in the rendered page")
# The printed matrix: a header "test ...", then one line a test of "<test> <verdict> <time> ...".
lines = printed.splitlines()
lines = lines[next(i for i, line in enumerate(lines) if line.startswith("test ")) :]
header = lines[0].split()
plain = []
for line in lines[1:]:
    words = line.split()
    if len(words) != 1 + 2 * (len(header) - 1):
        break
    plain.append([words[0]] + [" ".join(words[i : i + 2]) for i in range(1, len(words), 2)])
page_header = [rendered.rows[0][0]] + rendered.rows[0][2:]
if page_header != header:
    sys.exit(f"the rendered header {page_header} is not the printed {header}")
page_rows = [[row[0]] + row[2:] for row in rendered.rows[1:]]
if page_rows != plain:
    for a, b in zip(page_rows, plain):
        if a != b:
            sys.exit(f"rendered row {a} is printed as {b}")
    sys.exit(f"{len(page_rows)} rendered rows, {len(plain)} printed")
if any(not row[1].isdigit() for row in rendered.rows[1:]):
    sys.exit("a test without its size")
cells = len(plain) * (len(header) - 1)
if rendered.circles != cells or rendered.limits != 2:
    sys.exit(f"the chart has {rendered.circles} points for {cells} runs and {rendered.limits} limit lines")
validation = re.search(r'<ul id="validation">(.*?)</ul>', dom, re.S)
if not validation or "mutants: " not in validation.group(1) or "validated " not in validation.group(1):
    sys.exit("no mutants and validation summary in the rendered page")
if re.search(r"""(src|href)\s*=|url\(|<link|<script[^>]*src""", report):
    sys.exit("the report refers to something outside itself")
print(f"the rendered matrix matches the run: {len(plain)} tests x {len(header) - 1} submissions")
