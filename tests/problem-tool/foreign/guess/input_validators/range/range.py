# The package format's input validator: n and the secret x, 1 <= x <= n <= 10^6.
import re
import sys

test = sys.stdin.read()
match = re.fullmatch(r"([1-9][0-9]*) ([1-9][0-9]*)\n", test)
ok = match and int(match[2]) <= int(match[1]) <= 10**6
sys.exit(42 if ok else 43)
