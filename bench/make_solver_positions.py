#!/usr/bin/env python3
"""Makes cli/bench_positions.cpp, the position sets of `gorvane-cli bench`, from the shared puzzle
positions (SHARED_DIR/positions/vcf.jsonl) and positions built from them:

  vcf            the puzzles where the side to move has a VCF              (question: vcf, answer win)
  no-vcf         the puzzles where it has none, won by threes only         (question: vcf, answer none)
  many-fours     closed threes by the dozen: twenty and more fours, no VCF (question: vcf, answer none)
  vct            the puzzles won by threes                                 (question: solve, answer win)
  long-vct       a VCF puzzle with one attacking stone and the reply after it taken off, where the
                 side to move has no VCF left and GORVANE_CLI proves a win by threes at level 3 or
                 more within 5 s: long wins by threes and fours           (question: solve, answer win)
  forced-block   a won position after the winning move and a reply that makes a four: the winner
                 must block, and the block starts the win                  (question: solve, answer win)
  forbidden      White's VCFs through Black's forbidden points              (question: solve, answer win)
  pruned-wins    a VCF puzzle with one or two attacking stones and the replies after them taken off,
                 where the side to move has no VCF left, the VCT search with its series prune and
                 attacks at most six apart finds no win within 3 s, and the default search proves
                 one at level 3 or more within 3 s: wins those prunes cost (question: solve, answer win)

Each set keeps the order of the puzzle file. Positions are games, Black first, "-" a pass.
Usage: make_solver_positions.py GORVANE_CLI SHARED_DIR > cli/bench_positions.cpp"""
import json
import os
import subprocess
import sys


kForcedBlocks = 24


def ask(cli, *args, timeout=60):
    out = subprocess.run([cli, *args, "--json"], capture_output=True, text=True, timeout=timeout)
    return json.loads(out.stdout) if out.returncode == 0 else None


def closed_threes(rows, columns, extra_black=(), extra_white=()):
    """A diagram of closed threes, each a White stone and three Black stones to its right, as a game."""
    black, white = list(extra_black), list(extra_white)
    for row in rows:
        for column in columns:
            white.append(f"{column}{row}")
            black += [f"{chr(ord(column) + k)}{row}" for k in (1, 2, 3)]
    return black, white


def as_game(black, white, side):
    moves = []
    for i in range(max(len(black), len(white))):
        moves.append(black[i] if i < len(black) else "-")
        moves.append(white[i] if i < len(white) else "-")
    if moves and moves[-1] == "-":
        moves.pop()
    if (len(moves) % 2 == 0) != (side == "black"):
        moves.append("-")
    return " ".join(moves)


def many_fours():
    out = []
    for side in ("black", "white"):
        # Ten closed threes far apart, twelve with stoppers, and twelve whose lines meet at the edge.
        b, w = closed_threes((14, 11, 8, 5, 2), "ah")
        out.append((b, w) if side == "black" else (w, b))
        b, w = closed_threes((15, 12, 9, 6, 3), "ah", ("o2", "o3", "o4", "o14", "o13", "o12"),
                             [f"{c}{r}" for r in (15, 12, 9, 6, 3) for c in "gn"] + ["o1", "o15"])
        out.append((b, w) if side == "black" else (w, b))
    b, w = closed_threes((15, 12, 9, 6, 3), "ah", ("o2", "o3", "o4", "o14", "o13", "o12"), ("o1", "o15"))
    out.append((b, w))
    return [as_game(b, w, "black" if len(b) >= len(w) else "white") for b, w in out]


def long_vct(cli, puzzle):
    moves = puzzle["moves"].split()
    for k in range(len(moves) % 2, len(moves) - 1, 2):
        game = " ".join(moves[:k] + moves[k + 2:])
        vcf = ask(cli, "vcf", game, "--time-ms", "2000")
        if not vcf or vcf["result"] != "none":
            continue
        solved = ask(cli, "solve", game, "--time", "5", timeout=30)
        if solved and solved["result"] == 1 and solved["level"] >= 3:
            return game
    return None


kPrunedSettings = ["--set", "VC3SeriesPruneMethod=1", "--set", "Attack2AttackDist=6"]


def pruned_win(cli, puzzle):
    moves = puzzle["moves"].split()
    pairs = list(range(len(moves) % 2, len(moves) - 1, 2))
    cuts = [[k] for k in pairs] + [[j, k] for j in pairs for k in pairs if j < k]
    for cut in cuts:
        game = " ".join(m for i, m in enumerate(moves) if not any(k <= i <= k + 1 for k in cut))
        vcf = ask(cli, "vcf", game, "--time-ms", "2000")
        if not vcf or vcf["result"] != "none":
            continue
        pruned = ask(cli, *kPrunedSettings, "solve", game, "--time", "3", timeout=30)
        if not pruned or pruned["result"] == 1:
            continue
        solved = ask(cli, "solve", game, "--time", "3", timeout=30)
        if solved and solved["result"] == 1 and solved["level"] >= 3:
            return game
    return None


def forced_blocks(cli, game, R):
    won = ask(cli, "solve", game, "--time", "5", timeout=30)
    if not won or won["result"] != 1:
        return []
    after = f"{game} {won['move']}"
    cells = R.board_from_moves(R.parse_moves(after))
    defender = R.side_to_move(R.parse_moves(after))
    out = []
    for q in range(len(cells)):
        if cells[q] != R.EMPTY or (defender == R.BLACK and R.forbidden_code(cells, q, True)):
            continue
        cells[q] = defender
        fours = len(R.five_squares(cells, defender))
        cells[q] = R.EMPTY
        if fours != 1:
            continue
        position = f"{after} {R.sq_name(q)}"
        answer = ask(cli, "solve", position, "--time", "10", timeout=30)
        if answer and answer["result"] == 1 and answer["value"] < 999:
            out.append(position)
    return out


def main():
    cli, shared = sys.argv[1], sys.argv[2]
    sys.path.insert(0, os.path.join(shared, "tools"))
    import renju_rules as R
    with open(os.path.join(shared, "positions", "vcf.jsonl"), encoding="utf-8") as f:
        puzzles = [json.loads(line) for line in f if line.strip()]
    sets = {name: [] for name in ("vcf", "no-vcf", "many-fours", "vct", "long-vct", "forced-block", "forbidden",
                                  "pruned-wins")}
    for p in puzzles:
        sets["vcf" if p["vcf"] else "no-vcf"].append(p["moves"])
        if not p["vcf"]:
            sets["vct"].append(p["moves"])
        if p["vcf"] and p["side"] == "white" and "-" in p["line"].split():
            sets["forbidden"].append(p["moves"])
        if p["vcf"] and 4 <= p["min_attacks"] <= 25:
            game = long_vct(cli, p)
            if game:
                sets["long-vct"].append(game)
            game = pruned_win(cli, p)
            if game:
                sets["pruned-wins"].append(game)
    sets["many-fours"] = many_fours()
    for game in sets["vct"] + sets["long-vct"]:
        if len(sets["forced-block"]) < kForcedBlocks:
            sets["forced-block"] += forced_blocks(cli, game, R)[:2]

    questions = {"vcf": "vcf win", "no-vcf": "vcf none", "many-fours": "vcf none", "vct": "solve win",
                 "long-vct": "solve win", "forced-block": "solve win", "forbidden": "solve win",
                 "pruned-wins": "solve win"}
    print("// The position sets of gorvane-cli bench, made by bench/make_solver_positions.py from the")
    print("// puzzles of lfz084/lfz084.github.io@b15820dbaf5a (puzzle/json/) and positions built from them.")
    print("// One position a line: set, question (vcf or solve), the answer that counts as solved, the game.")
    print()
    print('#include "cli/bench_positions.h"')
    print()
    print("namespace gorvane::cli {")
    print()
    print("const char* const kBenchPositions = R\"(")
    for name, games in sets.items():
        for game in games:
            print(f"{name} {questions[name]} {game}")
    print(")\";")
    print()
    print("}  // namespace gorvane::cli")


if __name__ == "__main__":
    main()
