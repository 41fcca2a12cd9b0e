#!/usr/bin/env python3
"""Black's forbidden squares from gorvane-cli against the independent rules
reference, square by square, on puzzle positions and on random crowded
positions. Usage: forbidden_differential.py GORVANE_CLI SHARED_DIR [COUNT]"""
import json
import os
import random
import subprocess
import sys

SKIP = 77


def main() -> int:
    cli, shared = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 400
    tools = os.path.join(shared, "tools")
    if not os.path.exists(os.path.join(tools, "renju_rules.py")):
        print(f"rules reference not found under {shared}; skipped")
        return SKIP
    sys.path.insert(0, tools)
    import renju_rules as R

    games = []
    with open(os.path.join(shared, "positions", "vcf.jsonl"), encoding="utf-8") as f:
        games += [json.loads(line)["moves"] for line in f if line.strip()]
    rng = random.Random(20261212)
    for _ in range(count):
        games.append(random_game(rng))

    failures = 0
    for moves in games:
        out = subprocess.run([cli, "forbidden", moves, "--json"], capture_output=True, text=True, check=True)
        ours = {e["square"]: e["code"] for e in json.loads(out.stdout)["forbidden"]}
        cells = R.board_from_moves(R.parse_moves(moves))
        theirs = {R.sq_name(i): c for i, c in R.forbidden_points(cells, five_kills_three=True).items()}
        if ours != theirs:
            failures += 1
            diff = {sq: (ours.get(sq, 0), theirs.get(sq, 0))
                    for sq in set(ours) | set(theirs) if ours.get(sq, 0) != theirs.get(sq, 0)}
            print(f"MISMATCH {moves}\n  square: (ours, reference) {diff}")
    print(f"{len(games)} positions, {failures} mismatches")
    return 1 if failures else 0


def random_game(rng: random.Random) -> str:
    """A crowded random position in a window of the board, often near an
    edge, with Black about as many stones as White (a legal move count)."""
    size = rng.choice([7, 9, 11, 15])
    x0 = rng.randint(0, 15 - size)
    y0 = rng.randint(0, 15 - size)
    squares = [(x0 + x, y0 + y) for x in range(size) for y in range(size)]
    rng.shuffle(squares)
    n = rng.randint(8, min(len(squares), 70))
    black_share = rng.uniform(0.5, 0.7)
    nb = max(1, round(n * black_share))
    nw = n - nb
    # Black moves first: Black has as many stones as White or one more, so
    # pad White with stones far off in the corner region outside the window.
    nw = max(nw, nb - 1)
    stones = squares[:nb + min(nw, len(squares) - nb)]
    black = stones[:nb]
    white = stones[nb:]
    spare = [(x, y) for x in range(15) for y in range(15) if (x, y) not in set(stones)]
    rng.shuffle(spare)
    while len(white) < nb - 1:
        white.append(spare.pop())
    while len(white) > nb:
        white.pop()
    moves = []
    for i in range(len(black)):
        moves.append(black[i])
        if i < len(white):
            moves.append(white[i])
    return " ".join(f"{'abcdefghijklmno'[x]}{y + 1}" for x, y in moves)


if __name__ == "__main__":
    sys.exit(main())
