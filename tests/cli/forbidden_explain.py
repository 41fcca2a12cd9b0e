#!/usr/bin/env python3
"""gorvane-cli forbidden --explain against the independent rules reference:
on puzzle positions and on positions built to need the recursion, every
square with two or more shapes through it gets the reference's code, and
each of its lines the reference's shape; each three the reference's
straight-four squares and its verdict on whether the three is real.
Usage: forbidden_explain.py GORVANE_CLI SHARED_DIR"""
import json
import os
import subprocess
import sys

SKIP = 77
# The reference's directions, (1,0) (0,1) (1,1) (1,-1), by name.
DIRECTIONS = ["horizontal", "vertical", "anti-diagonal", "diagonal"]

# Positions whose rulings hang on threes that are not real: diagrams of
# Black's and White's stones, and games from random crowded positions.
RECURSIVE = [
    # The split row three's straight-four square g8 is itself forbidden.
    ("e8 f8 h9 h10 g9 g10 f7", ""),
    # Both straight-four squares of the row three would make fives.
    ("f8 g8 h9 h10 e4 e5 e6 e7 i4 i5 i6 i7", ""),
    # i9: four, three and a three whose square k11 is a double three, one of
    # whose threes hangs on h11, whose own three hangs on i10.
    "j10 n12 g12 g14 j9 o13 n8 g10 n15 g15 o9 n7 m15 j7 k9 m7 i11 n9 i14 g8 j11 g13 m14 o15 l12 i15 h7 n10 "
    "j14 h9 m9 i13 i8 m10 j13 h10 o11",
    # k8: a double three whose rulings go three levels down.
    "j5 j3 n15 j15 a11 o11 a14 h6 h13 m8 h8 h11 b13 j2 k10 e3 i6 e11 o5 e7 o3 o14 c2 f3 k9 m14 a10 m6 n12 h7 "
    "l5 l1 c15 e6 g14 f10 i1 f11 a7 i15 j6 d3 j12 l10 h5 d6 i10",
]


def position(R, case):
    """The reference's cells and the command line's position arguments."""
    if isinstance(case, str):
        return R.board_from_moves(R.parse_moves(case)), [case]
    black, white = case
    cells = [R.EMPTY] * R.NN
    for colour, stones in ((R.BLACK, black), (R.WHITE, white)):
        for name in stones.split():
            cells[R.sq_index(name)] = colour
    return cells, ["--black", ",".join(black.split()), "--white", ",".join(white.split())]


def explain(cli, args, square, *extra):
    out = subprocess.run([cli, "forbidden", *args, "--at", square, "--explain", *extra],
                         capture_output=True, text=True, check=True)
    return out.stdout


def check_square(R, cli, args, p, code, report):
    name = R.sq_name(p)
    ours = json.loads(explain(cli, args, name, "--json"))
    where = f"{' '.join(args)} at {name}"
    problems = []
    if ours["code"] != code or ours["forbidden"] != (code > 0) or ours["square"] != name:
        problems.append(f"{where}: code {ours['code']}, reference {code}")
    report = dict(zip(DIRECTIONS, report))
    for line in ours["lines"]:
        kind, points, good = report[line["direction"]]
        shape = line["shape"]
        if not (kind.startswith("fours") if shape == "four" else kind == shape):
            problems.append(f"{where}: {line['direction']} {shape}, reference {kind}")
        if shape == "three":
            theirs = sorted(points)
            mine = sorted(pt["square"] for pt in line["points"])
            if mine != theirs or line["real"] != bool(good):
                problems.append(f"{where}: {line['direction']} three points {mine} real {line['real']}, "
                                f"reference {theirs} real {bool(good)}")
    return problems


def check_forms(cli):
    """The keys in their order, the explanation as deep as asked, the text
    for a player, and the options that need one another."""
    problems = []
    diagram = ["--black", "e8,f8,h9,h10,g9,g10,f7"]
    shallow = json.loads(explain(cli, diagram, "h8", "--json"))
    deep = json.loads(explain(cli, diagram, "h8", "--json", "--depth", "1"))
    row_three = shallow["lines"][0]
    forms = [
        (list(shallow), ["square", "forbidden", "code", "ruling", "lines"]),
        (list(row_three), ["direction", "shape", "real", "stones", "points", "reason"]),
        (row_three, {"direction": "horizontal", "shape": "three", "real": False, "stones": ["e8", "f8"],
                     "points": [{"square": "g8", "forbidden": True, "ruling": "double-three"}],
                     "reason": "not a real three: g8 is forbidden (double three)"}),
        (list(deep["lines"][0]["points"][0]), ["square", "forbidden", "ruling", "code", "lines"]),
        (explain(cli, diagram, "h8").splitlines()[:2],
         ["h8: not forbidden", "  horizontal three (e8 f8): not a real three: g8 is forbidden (double three)"]),
    ]
    problems += [f"{got} instead of {want}" for got, want in forms if got != want]
    for wrong in (["h8", "--explain"], ["h8", "--depth", "1", "--at", "i8"], ["h8", "--at", "i8", "--explain", "--depth", "-1"]):
        if subprocess.run([cli, "forbidden", *wrong], capture_output=True).returncode == 0:
            problems.append(f"forbidden {' '.join(wrong)} was accepted")
    return problems


def main() -> int:
    cli, shared = sys.argv[1], sys.argv[2]
    tools = os.path.join(shared, "tools")
    if not os.path.exists(os.path.join(tools, "renju_rules.py")):
        print(f"rules reference not found under {shared}; skipped")
        return SKIP
    sys.path.insert(0, tools)
    import renju_rules as R

    cases = list(RECURSIVE)
    with open(os.path.join(shared, "positions", "vcf.jsonl"), encoding="utf-8") as f:
        cases += [json.loads(line)["moves"] for line in f if line.strip()]

    problems, asked, fake = check_forms(cli), 0, 0
    for case in cases:
        cells, args = position(R, case)
        for p in range(R.NN):
            if cells[p] != R.EMPTY or R._near_count(cells, p, R.BLACK) < 2:
                continue
            report = R.three_report(cells, p, five_kills_three=True)
            code = R.forbidden_code(cells, p, five_kills_three=True)
            if sum(1 for kind, _, _ in report if kind != "-") < 2 and code == 0:
                continue
            asked += 1
            fake += sum(1 for kind, _, good in report if kind == "three" and not good)
            problems += check_square(R, cli, args, p, code, report)
    for problem in problems:
        print(problem)
    print(f"{asked} squares explained, {fake} threes not real, {len(problems)} disagreements")
    if fake == 0:
        print("no three that is not real was met")
        return 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
