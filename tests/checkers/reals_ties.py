#!/usr/bin/env python3
"""The reals checkers at the edge of their tolerance, in bulk.

   reals_ties.py <folder of the checkers> <work-dir> [exe-suffix] [emulator...]

For each of reals-1e-4, reals-1e-6 and reals-1e-9: 20,000 reals of 1 to 17 significant digits and
magnitudes from 1e-14 to 1e14, each answered by a real that differs by exactly the tolerance (times
max(1, |e|)) in decimal, must be accepted in one run; and 100 reals beyond it by a thousandth of
the tolerance must each be a wrong answer. The decimal texts are computed exactly.
"""
import os
import random
import subprocess
import sys
from decimal import Decimal, getcontext

getcontext().prec = 80


def run(command, work, output, answer):
    with open(os.path.join(work, "out.txt"), "w") as f:
        f.write(output)
    with open(os.path.join(work, "ans.txt"), "w") as f:
        f.write(answer)
    return subprocess.run(command + ["in.txt", "out.txt", "ans.txt"], cwd=work,
                          capture_output=True, text=True)


def main():
    folder, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    suffix = sys.argv[3] if len(sys.argv) > 3 else ""
    emulator = sys.argv[4:]
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "in.txt"), "w") as f:
        f.write("1\n")
    rng = random.Random(15)
    failures = 0
    for tolerance in ("1e-4", "1e-6", "1e-9"):
        command = emulator + [os.path.join(folder, f"reals-{tolerance}{suffix}")]
        t = Decimal(tolerance)

        def pair(excess):
            digits = rng.randint(1, 17)
            e = Decimal(rng.randint(1, 10**digits)).scaleb(rng.randint(-14, 14) - digits)
            e *= rng.choice([1, -1])
            bound = t * max(Decimal(1), abs(e))
            return f"{e:f}", f"{e + bound * (1 + excess) * rng.choice([1, -1]):f}"

        ties = [pair(0) for _ in range(20000)]
        result = run(command, work, "\n".join(r for _, r in ties) + "\n",
                     "\n".join(e for e, _ in ties) + "\n")
        if result.returncode != 0:
            failures += 1
            print(f"reals-{tolerance}: a tie rejected: {result.stdout.strip()}")
        for _ in range(100):
            e, r = pair(Decimal("0.001"))
            result = run(command, work, r + "\n", e + "\n")
            if result.returncode != 1:
                failures += 1
                print(f"reals-{tolerance}: {r} against {e} not a wrong answer: {result.stdout.strip()}")
    print("ties accepted, misses rejected" if failures == 0 else f"{failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
