#!/usr/bin/env python3
"""The default output validation against problemtools' own, verdict for verdict.

   agreement.py <problemtools-default-validator-dir> <work-dir> <cases> <seed> <ours>...

<ours>... is the command of korvane's validator, an emulator in front of it if need be (Wine for
a Windows build); every program runs in the case's folder, with relative file names.

Builds problemtools' default validator from its source with its Makefile (in the work folder),
generates a corpus of answers, team outputs and flag lists aimed at the rules' edges (white space
of every kind, letter case, reals in every spelling the C library's scan knows, tolerances hit
exactly, zero bytes, truncated and extended outputs, byte edits, malformed flags; and a few files
of megabytes, so that tokens cross the readers' blocks), runs both programs on
every case and compares the verdicts: accepted (42), wrong answer (43) or judge error (anything
else). Prints the corpus size, the agreement and every disagreeing case (at most 20); exits with
1 on any disagreement.
"""
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys

SPACES = [b" ", b"\t", b"\n", b"\r", b"\v", b"\f"]
WORDS = [b"a", b"A", b"abc", b"AbC", b"z", b"Yes", b"yes", b"x\x80y", b"\xff", b"\xc3\xa9",
         b"a\x00b", b"a\x00c", b"\x00", b"-", b"+", b".", b"e5", b"#", b"\x1a", b"ab" * 40]
REALS = [b"0", b"-0", b"+0", b"1", b"1.0", b"1.", b".5", b"-.5e-3", b"1e", b"1e+", b"1e-", b"0e",
         b"1E5", b"2.5e-3", b"0x1p3", b"0x1p", b"0X.8P1", b"0x.", b"0x", b"0x1.8p", b"0xAB",
         b"0x1p-1074", b"1e400", b"-1e400", b"1e-400", b"4.9e-324", b"1.7976931348623157e308",
         b"inf", b"-INF", b"nan", b"NaN", b"infinity", b"nan(1)", b"1,5", b"1..5", b"1e5e5",
         b"00012", b"123456789012345678901234567890", b"3.14159", b"-2.71828", b"1000000",
         b"0.000001", b"1e-9", b"+-1", b"1e+-1", b"0x1e3", b"1ex", b"0xg"]
TOLERANCES = [b"1e-6", b"1e-4", b"1e-9", b"0", b"0.5", b"1", b"-1", b"-0"]
BAD_TOLERANCES = [b"nan", b"inf", b"abc", b"1e-6x", b"", b"1e999"]
ODD_TOLERANCES = [b" 1e-6", b"1e-6 ", b"1e", b"0x1p-20", b"+.5", b"1e-400"]


def token(rng):
    kind = rng.random()
    if kind < 0.45:
        return rng.choice(REALS)
    if kind < 0.8:
        return rng.choice(WORDS)
    return str(rng.randint(-10**6, 10**6)).encode()


def separator(rng):
    return b"".join(rng.choice(SPACES) for _ in range(rng.choice([1, 1, 1, 2, 3])))


def join(rng, tokens, plain):
    """The tokens with white space between them; plain uses single spaces and a final newline."""
    if plain:
        return b" ".join(tokens) + b"\n"
    parts = [separator(rng) if rng.random() < 0.2 else b""]
    for i, t in enumerate(tokens):
        parts += [t, separator(rng) if i + 1 < len(tokens) or rng.random() < 0.6 else b""]
    return b"".join(parts)


def nearby(rng, text, tolerance):
    """A real near the value of text: off by the tolerance, or a little more or less."""
    try:
        value = float(text)
    except ValueError:
        return text
    if value != value or value in (float("inf"), float("-inf")):
        return text
    t = float(tolerance) if tolerance else 1e-6
    scale = rng.choice([1, abs(value), max(1.0, abs(value))])
    factor = rng.choice([1, 1, 1 + 1e-9, 1 - 1e-9, 2, 0.5, 1 + 1e-15, 1 - 1e-15])
    delta = t * scale * factor * rng.choice([1, -1])
    shape = rng.choice(["%.17g", "%.6f", "%.12g", "%r"])
    return (shape % (value + delta) if shape != "%r" else repr(value + delta)).encode()


def flip_case(t):
    return t.swapcase() if t.swapcase() != t else t + b"q"


def edit_bytes(rng, answer):
    """The answer with one byte inserted, deleted or replaced: white space, a letter or a zero."""
    i = rng.randrange(len(answer) + 1)
    byte = rng.choice(SPACES + [b"a", b"A", b"\x00", b"1"])
    action = rng.randrange(3)
    if action == 0 or i == len(answer):
        return answer[:i] + byte + answer[i:]
    if action == 1:
        return answer[:i] + answer[i + 1:]
    return answer[:i] + byte + answer[i + 1:]


def mutate(rng, tokens, answer, tolerance):
    choice = rng.randrange(14)
    out = list(tokens)
    if choice == 0:
        return answer
    if choice in (12, 13):
        return edit_bytes(rng, answer)
    if choice == 1 or not out:
        return join(rng, out, False)
    i = rng.randrange(len(out))
    if choice == 2:
        out[i] = flip_case(out[i])
    elif choice == 3:
        out[i] = token(rng)
    elif choice in (4, 5, 6):
        out[i] = nearby(rng, out[i], tolerance)
    elif choice == 7:
        del out[i]
    elif choice == 8:
        out.append(token(rng))
    elif choice == 9:
        return answer[: rng.randrange(len(answer) + 1)]
    elif choice == 10:
        out[i] = out[i] + b"\x00" + token(rng)
    else:
        return rng.choice([b"", b" ", b"\n", b"\n\n", b"\t \r\n"])
    return join(rng, out, rng.random() < 0.3)


def flags(rng):
    result = []  # flags with their values, shuffled as units
    if rng.random() < 0.3:
        result.append([b"case_sensitive"])
    if rng.random() < 0.3:
        result.append([b"space_change_sensitive"])
    tolerance = None
    for _ in range(rng.choice([0, 1, 1, 1, 2])):
        name = rng.choice([b"float_tolerance", b"float_absolute_tolerance",
                           b"float_relative_tolerance"])
        pool = rng.choice([TOLERANCES] * 8 + [ODD_TOLERANCES, BAD_TOLERANCES])
        value = rng.choice(pool)
        result.append([name, value])
        if pool is TOLERANCES:
            tolerance = value
    if rng.random() < 0.02:
        result.append([rng.choice([b"float_tolerance", b"unknown_flag", b"CASE_SENSITIVE"])])
    rng.shuffle(result)
    return [part for flag in result for part in flag], tolerance


def large(rng, index):
    """Files of megabytes, whose tokens and white space cross the readers' block edges."""
    if index % 2 == 0:
        tokens = [token(rng) for _ in range(400000)]
    else:
        tokens = [b"7" * 3000000, b"x" * 1500000]
    answer = join(rng, tokens, False)
    output = answer if index % 4 < 2 else answer[:-2] + b"y" + answer[-1:]
    return answer, output


def make_case(rng, index, work):
    folder = os.path.join(work, "cases", str(index))
    os.makedirs(folder, exist_ok=True)
    if index < 8:
        answer, output = large(rng, index)
        arguments, _ = flags(rng)
    else:
        tokens = [token(rng) for _ in range(rng.choice([0, 1, 2, 3, 5, 8]))]
        answer = join(rng, tokens, rng.random() < 0.4)
        arguments, tolerance = flags(rng)
        output = mutate(rng, tokens, answer, tolerance)
    for name, data in (("input", b"1\n"), ("answer", answer), ("output", output)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return folder, arguments


def verdict(command, folder, arguments, feedback):
    os.makedirs(os.path.join(folder, feedback), exist_ok=True)
    with open(os.path.join(folder, "output"), "rb") as output:
        code = subprocess.run(command + [b"input", b"answer", feedback.encode()] + arguments,
                              cwd=folder, stdin=output, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode
    return {42: "accepted", 43: "wrong answer"}.get(code, "judge error")


def main():
    source, work = sys.argv[1], os.path.abspath(sys.argv[2])
    count, seed = int(sys.argv[3]), int(sys.argv[4])
    ours = sys.argv[5:]
    if not os.path.isfile(os.path.join(source, "default_validator.cc")):
        print(f"SKIP problemtools' default validator is not in {source} "
              "(set KORVANE_SHARED_DIR)")
        return 77
    shutil.rmtree(work, ignore_errors=True)
    build = os.path.join(work, "problemtools")
    os.makedirs(build)
    for name in ("default_validator.cc", "Makefile"):
        shutil.copy(os.path.join(source, name), build)
    subprocess.run(["make", "-s", "-C", build], check=True)
    reference = [os.path.join(build, "default_validator")]

    rng = random.Random(seed)
    cases = [make_case(rng, i, work) for i in range(count)]

    def judge(case):
        folder, arguments = case
        return (verdict(reference, folder, arguments, "reference"),
                verdict(ours, folder, arguments, "ours"))

    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        results = list(pool.map(judge, cases))

    tally = {}
    disagreements = []
    for (folder, arguments), (theirs, mine) in zip(cases, results):
        tally[theirs] = tally.get(theirs, 0) + 1
        if theirs != mine:
            disagreements.append((folder, arguments, theirs, mine))
    agree = count - len(disagreements)
    print(f"corpus: {count} cases ({', '.join(f'{n} {v}' for v, n in sorted(tally.items()))})")
    print(f"agreement: {agree} of {count}")
    for folder, arguments, theirs, mine in disagreements[:20]:
        print(f"  {folder} {[a.decode('latin-1') for a in arguments]}: problemtools {theirs}, "
              f"ours {mine}")
    return 0 if not disagreements else 1


if __name__ == "__main__":
    sys.exit(main())
