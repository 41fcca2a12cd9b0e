#!/usr/bin/env python3
"""Makes bench/data/dead_fours.txt: positions of twelve closed threes of the side to move
(three stones in a line, an opponent stone at one end, the two cells past the other end empty),
placed at random so that no cell of one three touches a cell of another. Each gives two fours
whose block ends it, and the side has no VCF: gorvane-cli must answer "none".
Usage: make_dead_four_positions.py GORVANE_CLI [SEED] [COUNT] > bench/data/dead_fours.txt"""
import json
import random
import subprocess
import sys

COLS = "abcdefghijklmno"
STEPS = [(1, 0), (0, 1), (1, 1), (1, -1)]
THREES = 12


def name(x, y):
    return f"{COLS[x]}{y + 1}"


def closed_three(rng):
    """Cells of a closed three: the opponent's stone, three own stones, two empty cells."""
    dx, dy = rng.choice(STEPS)
    if rng.random() < 0.5:
        dx, dy = -dx, -dy
    x, y = rng.randrange(15), rng.randrange(15)
    cells = [(x + k * dx, y + k * dy) for k in range(6)]
    return cells if all(0 <= cx < 15 and 0 <= cy < 15 for cx, cy in cells) else None


def touches(cells, taken):
    return any((cx + ax, cy + ay) in taken for cx, cy in cells for ax in (-1, 0, 1) for ay in (-1, 0, 1))


def random_position(rng):
    taken, own, other = set(), [], []
    for _ in range(2000):
        cells = closed_three(rng)
        if cells is None or touches(cells, taken):
            continue
        taken.update(cells)
        other.append(cells[0])
        own.extend(cells[1:4])
        if len(other) == THREES:
            return own, other
    return None


def vcf(cli, side, black, white):
    out = subprocess.run([cli, "vcf", "--black", ",".join(name(*c) for c in black),
                          "--white", ",".join(name(*c) for c in white), "--side", side, "--json",
                          "--time-ms", "60000"], capture_output=True, text=True)
    return json.loads(out.stdout) if out.returncode == 0 else None


def main():
    cli = sys.argv[1]
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 2020)
    wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    print("# Bench positions for the VCF search: twelve closed threes of the side to move, no VCF.")
    print("# side, then Black's stones and White's stones.")
    found = 0
    while found < wanted:
        position = random_position(rng)
        if position is None:
            continue
        own, other = position
        side = "black" if found % 2 == 0 else "white"
        black, white = (own, other) if side == "black" else (other, own)
        answer = vcf(cli, side, black, white)
        if answer is None or answer["result"] != "none":
            continue
        print(f"{side}\t{' '.join(name(*c) for c in black)}\t{' '.join(name(*c) for c in white)}")
        print(f"{side} {answer['nodes']} nodes", file=sys.stderr)
        found += 1


if __name__ == "__main__":
    main()
