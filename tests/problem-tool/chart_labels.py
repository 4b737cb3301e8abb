"""Whether the labels of a report's chart keep apart, as Chromium lays them out: `make` writes a
page of the report's chart alone with a script that measures every label's box and writes what
meets what (or leaves the chart) into the page; `read` takes that page as Chromium dumped it.
   chart_labels.py make <report.html> <check.html>
   chart_labels.py read <dumped check page>"""
import html
import json
import re
import sys

MEASURE = """<script>
const chart = document.getElementById("chart"), view = chart.viewBox.baseVal;
const boxes = [...chart.querySelectorAll("text")].map(t => {
  const b = t.getBBox();
  return {x: b.x, y: b.y, w: b.width, h: b.height, text: t.textContent};
});
const meet = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
const faults = [];
boxes.forEach((a, i) => {
  if (a.x < 0 || a.y < 0 || a.x + a.w > view.width || a.y + a.h > view.height)
    faults.push(`"${a.text}" leaves the chart`);
  boxes.slice(i + 1).forEach(b => { if (meet(a, b)) faults.push(`"${a.text}" meets "${b.text}"`); });
});
document.getElementById("labels").textContent = JSON.stringify({labels: boxes.length, faults});
</script>"""

if sys.argv[1] == "make":
    report = open(sys.argv[2], encoding="utf-8").read()
    chart = re.search(r'<svg id="chart".*?</svg>', report, re.S)
    if not chart:
        sys.exit("no chart in the report")
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        out.write('<!DOCTYPE html>\n<html><head><meta charset="utf-8"></head><body>\n'
                  + chart.group(0) + '\n<pre id="labels"></pre>\n' + MEASURE + "\n</body></html>\n")
else:
    dom = open(sys.argv[2], encoding="utf-8").read()
    found = re.search(r'<pre id="labels">(.*?)</pre>', dom, re.S)
    if not found or not found.group(1):
        sys.exit("the labels were not measured")
    result = json.loads(html.unescape(found.group(1)))
    if result["faults"]:
        sys.exit("; ".join(result["faults"]))
    print(f"{result['labels']} labels, none meeting another")
