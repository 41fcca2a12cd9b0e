#!/usr/bin/env python3
"""gorvane-cli solve, collect and test-best. Claimed wins are checked with the
independent rules reference: a VCF line must be accepted as it stands, and a
claimed VCT move must leave the attacker a VCF should the defender pass (a
winning three or four always threatens one). Also: forbidden squares against
the reference, every collector's output, diagram input, exclusions, and
Ctrl-C ending a search with what it has. Usage: solve_cli.py CLI SHARED_DIR"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


def run(cli, *args, timeout=60):
    out = subprocess.run([cli, *args], capture_output=True, text=True, timeout=timeout)
    if out.returncode != 0:
        raise AssertionError(f"{args}: exit {out.returncode}: {out.stderr.strip()}")
    return out.stdout


def main() -> int:
    cli, shared = sys.argv[1], sys.argv[2]
    positions = os.path.join(shared, "positions", "vcf.jsonl")
    if not os.path.exists(positions):
        print(f"puzzle positions not found under {shared}; skipped")
        return SKIP
    sys.path.insert(0, os.path.join(shared, "tools"))
    import renju_rules as R

    # A settings file of defaults, whatever the user's own says.
    os.environ["GORVANE_SETTINGS"] = os.path.join(tempfile.mkdtemp(), "settings.ini")
    failures = []
    with open(positions, encoding="utf-8") as f:
        puzzles = [json.loads(line) for line in f if line.strip()]

    for p in puzzles:
        answer = json.loads(run(cli, "solve", p["moves"], "--time", "10", "--json"))
        for key in ("move", "result", "value", "line", "level", "nodes", "ms", "interrupted"):
            if key not in answer:
                failures.append(f"{p['moves']}: no {key} in {answer}")
        moves = R.parse_moves(p["moves"])
        side = R.side_to_move(moves)
        cells = R.board_from_moves(moves)
        if answer["result"] == 2:
            # The opponent's four comes first: the move must block it.
            if R.sq_index(answer["move"]) not in R.five_squares(cells, 3 - side):
                failures.append(f"{p['moves']}: {answer['move']} blocks no five")
            continue
        if answer["result"] != 1:
            if not p["vcf"]:
                failures.append(f"{p['moves']}: no win found ({answer})")
            continue
        if answer["value"] == 999:
            line = [R.sq_index(s) for s in answer["line"]]
            if len(line) % 2 == 0:
                line = line[:-1]  # White's last four: its block is forbidden
            ok, message = R.check_vcf_line(cells, side, line)
            if not ok:
                failures.append(f"{p['moves']}: VCF line {answer['line']} refused: {message}")
            continue
        m = R.sq_index(answer["move"])
        if cells[m] != R.EMPTY:
            failures.append(f"{p['moves']}: move {answer['move']} on a stone")
            continue
        cells[m] = side
        attacks, _ = R.solve_vcf(cells, side, 12)
        if attacks is None:
            failures.append(f"{p['moves']}: {answer['move']} threatens no VCF")

    quiet = "h8 i9 g9 g8 i7 j6"
    for moves in ("h8 a1 i8 a15 j9 o1 j10 o15", quiet, puzzles[0]["moves"]):
        got = json.loads(run(cli, "collect", "forbidden-squares", moves, "--json"))["squares"]
        cells = R.board_from_moves(R.parse_moves(moves))
        expected = [R.sq_name(i) for i in R.forbidden_points(cells)]
        if sorted(got) != sorted(expected):
            failures.append(f"forbidden squares of {moves}: {got}, reference {expected}")

    kinds = ["vcf-defend-moves", "vcf-defend-area", "vct-defend-area", "vc2-defend-moves", "vct-attack-moves",
             "vct-defend-moves", "hidden-fours", "hidden-threes", "good-moves", "white-forbidden-attacks",
             "black-unforbid-moves"]
    stones = puzzles[0]["moves"].split()
    loser = "white" if puzzles[0]["side"] == "black" else "black"
    # The VCF puzzle as a diagram with the loser to move.
    defender = ["--black", ",".join(stones[0::2]), "--white", ",".join(stones[1::2]), "--side", loser]
    for kind in kinds:
        got = json.loads(run(cli, "collect", kind, *defender, "--json"))
        cells = R.board_from_moves(R.parse_moves(puzzles[0]["moves"]))
        if any(cells[R.sq_index(s)] != R.EMPTY for s in got["squares"]):
            failures.append(f"collect {kind}: a square on a stone: {got}")
    if not json.loads(run(cli, "collect", "vcf-defend-moves", *defender, "--json"))["squares"]:
        failures.append("collect vcf-defend-moves: nothing against a VCF")

    best = json.loads(run(cli, "test-best", puzzles[0]["moves"], "--json"))
    if best["result"] != 1 or not best["move"]:
        failures.append(f"test-best on a VCF: {best}")

    # The same position as a diagram, and with its winning move excluded.
    first = json.loads(run(cli, "solve", puzzles[0]["moves"], "--json"))
    diagram = json.loads(run(cli, "solve", "--black", ",".join(stones[0::2]), "--white", ",".join(stones[1::2]),
                             "--side", puzzles[0]["side"], "--json"))
    if diagram["move"] != first["move"] or diagram["result"] != 1:
        failures.append(f"diagram {diagram} differs from moves {first}")
    other = json.loads(run(cli, "solve", puzzles[0]["moves"], "--mode", "bm", "--time", "3",
                           "--exclude", first["move"], "--json"))
    if other["move"] == first["move"]:
        failures.append(f"--exclude {first['move']} chosen anyway")
    for mode in ("win", "eval3", "eval4", "eval5"):
        got = json.loads(run(cli, "--set", "VC2SecondTime=2", "solve", quiet, "--mode", mode, "--time", "2", "--json"))
        if not got["move"]:
            failures.append(f"--mode {mode}: no move")

    # Ctrl-C: the search stops, prints what it has, and the command succeeds.
    proc = subprocess.Popen([cli, "solve", quiet, "--mode", "bm", "--time", "120", "--json"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    time.sleep(1.0)
    asked = time.monotonic()
    proc.send_signal(signal.SIGINT)
    out, err = proc.communicate(timeout=10)
    waited = time.monotonic() - asked
    if proc.returncode != 0 or waited > 2:
        failures.append(f"Ctrl-C: exit {proc.returncode} after {waited:.2f} s: {err.strip()}")
    else:
        answer = json.loads(out)
        if not answer["interrupted"] or not answer["move"]:
            failures.append(f"Ctrl-C: {answer}")

    # The bench: the sets asked for, in their order, each with what it solved of its positions; the
    # exact VCF answers in full, and the wins through a forced block within a node budget.
    bench = json.loads(run(cli, "bench", "--sets", "vcf,no-vcf,forced-block", "--nodes", "300000", "--json",
                           timeout=600))
    if [s["set"] for s in bench["sets"]] != ["vcf", "no-vcf", "forced-block"]:
        failures.append(f"bench sets: {bench['sets']}")
    for s in bench["sets"]:
        if s["positions"] == 0 or s["nodes"] <= 0 or not 0 <= s["solved"] <= s["positions"]:
            failures.append(f"bench set {s}")
        elif s["set"] != "forced-block" and s["solved"] != s["positions"]:
            failures.append(f"bench set {s['set']}: {s['solved']} of {s['positions']} solved")
    if bench["all"]["solved"] != sum(s["solved"] for s in bench["sets"]):
        failures.append(f"bench total {bench['all']}")
    # One pass per thread count, each with the nodes per second of one thread and its speedup
    # over the first; two threads solve what one solves.
    paired = json.loads(run(cli, "bench", "--sets", "vct", "--threads", "1,2", "--time", "10", "--json",
                            timeout=600))
    passes = paired.get("by_threads", [])
    if [p["threads"] for p in passes] != [1, 2] or any(
            p["nodes_per_second_per_thread"] <= 0 or p["speedup"] <= 0 for p in passes):
        failures.append(f"bench by threads: {passes}")
    elif passes[0]["all"]["solved"] != passes[1]["all"]["solved"]:
        failures.append(f"bench: {passes[1]['all']['solved']} solved with 2 threads, {passes[0]['all']['solved']} with 1")
    # A set that does not exist is refused in one line that names the sets there are.
    unknown = subprocess.run([cli, "bench", "--sets", "vcf,vfc"], capture_output=True, text=True, timeout=60)
    one_line = unknown.stderr.count("\n") == 1 and "pruned-wins" in unknown.stderr
    if unknown.returncode != 2 or unknown.stdout or not one_line:
        failures.append(f"unknown bench set: exit {unknown.returncode}: {unknown.stderr!r}")

    for f in failures:
        print(f)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
