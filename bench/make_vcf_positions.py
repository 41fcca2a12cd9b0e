#!/usr/bin/env python3
"""Makes bench/data/vcf_positions.txt (printed as found): positions from random games of
locally clustered play in which the side to move has a VCF of 5 to 25 moves (3 to 13 attacks)
(found by gorvane-cli and accepted by the independent rules reference), and
positions with several fours but no VCF.
Usage: make_vcf_positions.py GORVANE_CLI SHARED_DIR [SEED] > bench/data/vcf_positions.txt"""
import json
import os
import random
import subprocess
import sys

COLS = "abcdefghijklmno"


def name(x, y):
    return f"{COLS[x]}{y + 1}"


def random_game(rng, length):
    taken = {(7, 7)}
    moves = [(7, 7)]
    while len(moves) < length:
        bx, by = rng.choice(moves[-6:])
        x, y = bx + rng.randint(-2, 2), by + rng.randint(-2, 2)
        if 0 <= x < 15 and 0 <= y < 15 and (x, y) not in taken:
            taken.add((x, y))
            moves.append((x, y))
    return " ".join(name(x, y) for x, y in moves)


def vcf(cli, moves):
    out = subprocess.run([cli, "vcf", moves, "--json", "--time-ms", "5000"], capture_output=True, text=True)
    return json.loads(out.stdout) if out.returncode == 0 else None


def fours(cli, moves):
    out = subprocess.run([cli, "threats", moves, "--json"], capture_output=True, text=True)
    return sum(1 for t in json.loads(out.stdout)["threats"] if t["class"] >= 7) if out.returncode == 0 else 0


def main():
    cli, shared = sys.argv[1], sys.argv[2]
    sys.path.insert(0, os.path.join(shared, "tools"))
    import renju_rules as R
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1212)
    print("# Bench positions for the VCF search: attacks of the line found (0: no VCF), then the game.")
    wins, nones, per_length = [], [], {}
    while len(wins) < 24 or len(nones) < 12:
        game = random_game(rng, 70).split()
        # The first position of the game where the side to move has a VCF.
        for length in range(16, len(game)):
            moves = " ".join(game[:length])
            answer = vcf(cli, moves)
            if answer is None or answer["result"] == "win" or rng.random() < 0.02:
                break
        if answer is None:
            continue
        if answer["result"] == "win":
            attacks = len(answer["line"])
            if not 3 <= attacks <= 13 or per_length.get(attacks, 0) >= 3 or len(wins) >= 24:
                continue
            line = [R.sq_index(s) for pair in answer["line"] for s in pair if s is not None]
            cells = R.board_from_moves(R.parse_moves(moves))
            side = R.BLACK if len(moves.split()) % 2 == 0 else R.WHITE
            if not R.check_vcf_line(cells, side, line)[0]:
                continue
            per_length[attacks] = per_length.get(attacks, 0) + 1
            wins.append((attacks, moves))
            print(f"{attacks}\t{moves}", flush=True)
        elif len(nones) < 12 and fours(cli, moves) >= 3:
            nones.append((0, moves))
            print(f"0\t{moves}", flush=True)


if __name__ == "__main__":
    main()
