#!/usr/bin/env python3
"""gorvane-cli pbrain fed what a broken or hostile manager sends: squares taken, repeated, off the board or
malformed, numbers out of range, overlong lines, a full board, and 2,000 random bad lines between the moves of
real games. Every bad line is answered ERROR (UNKNOWN for an unknown command) and changes nothing; every move
the engine answers is legal by the independent rules reference. Usage: pbrain_input_cli.py GORVANE_CLI SHARED_DIR"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pbrain_cli import Engine, Game  # noqa: E402

SKIP = 77
FAST = ["START 15", "INFO timeout_turn 1"]


def run_stream(cli, lines):
    """The engine's answers to a whole stream, without MESSAGE lines."""
    done = subprocess.run([cli, "pbrain"], input="\n".join(lines + ["END"]) + "\n", capture_output=True,
                          text=True, timeout=120)
    answers = [a for a in done.stdout.splitlines() if not a.startswith("MESSAGE")]
    return done.returncode, answers


def is_move(answer):
    try:
        x, y = (int(v) for v in answer.split(","))
    except ValueError:
        return False
    return 0 <= x < 15 and 0 <= y < 15


def crafted(cli):
    """Each stream with the answers it must get: None stands for any move on the board."""
    full = [f"{x},{y},{1 + (x + 2 * y) % 2}" for x in range(15) for y in range(15)]
    cases = [
        ("BOARD, 513 times the same stone, DONE", ["BOARD"] + ["7,7,2"] * 513 + ["DONE", "BOARD", "7,7,2", "DONE"],
         ["ERROR", None]),
        ("3,000 repeated board lines", ["BOARD"] + ["7,7,2"] * 3000 + ["DONE", "YXNBEST 1"], ["ERROR", None]),
        ("513 TURN 7,7", ["TURN 7,7"] * 513, [None] + ["ERROR"] * 512),
        ("a TURN onto the engine's own stone", ["BEGIN", "TURN 7,7", "TURN 0,0"], [None, "ERROR", None]),
        ("a full board", ["BOARD"] + full + ["DONE"], ["ERROR"]),
        ("a board with one line off the board, then a move", ["BOARD", "7,7,2", "15,3,1", "DONE", "TURN 7,7"],
         ["ERROR", None]),
        ("a board with field 3", ["BOARD", "7,7,3", "DONE", "BEGIN"], ["ERROR", None]),
        ("malformed squares", ["TURN 3,4,5", "TURN 15,0", "TURN -1,3", "TURN a,b", "TURN 7", "TURN ",
                               "TURN 99999999999999999999,1", "TAKEBACK 3,3", "TAKEBACK 1,2,3"], ["ERROR"] * 9),
        ("numbers out of range", ["INFO timeout_turn 99999999999999999999", "INFO timeout_turn -5",
                                  "INFO time_left x", "INFO rule 1e9", "START 20", "START 15 15",
                                  "INFO timeout_turn 1", "BEGIN"],
         ["ERROR"] * 5 + [None]),
        ("an overlong line", ["TURN " + "1" * 5000, "x" * 100000, "BEGIN"], ["ERROR", "ERROR", None]),
    ]
    failures = []
    for name, lines, expected in cases:
        code, answers = run_stream(cli, FAST + lines)
        got = answers[1:]  # after START's OK
        wanted_ok = len(got) == len(expected) and all(
            (is_move(a) if e is None else a.startswith(e)) for a, e in zip(got, expected))
        if code != 0 or answers[:1] != ["OK"] or not wanted_ok:
            failures.append(f"{name}: exit {code}, answers {answers[:8]}{'...' if len(answers) > 8 else ''}")
    return failures


def ask(engine, *lines):
    engine.send(*lines)
    return engine.reply()[0]


def bad_line(rng, game):
    """A line the engine must refuse, with the answer it must start with."""
    taken = [game.xy(i) for i, c in enumerate(game.cells) if c != game.R.EMPTY]
    number = rng.choice(["-1", "15", "99999999999999999999", "3.5", "", "1e3", "x", "0x7", "+3"])
    not_number = rng.choice(["3.5", "", "1e3", "x", "0x7", "+3", "-", "1 2"])
    kind = rng.randrange(9)
    if kind == 0 and taken:
        x, y = rng.choice(taken)
        return [f"TURN {x},{y}"], "ERROR"
    if kind == 1:
        return [f"TURN {number},{rng.randrange(15)}"], "ERROR"
    if kind == 2:
        return [f"TURN {rng.randrange(15)},{rng.randrange(15)},{rng.randrange(3)}"], "ERROR"
    if kind == 3:
        return [f"INFO {rng.choice(['timeout_turn', 'time_left', 'rule'])} {not_number}"], "ERROR"
    if kind == 4:
        stones = [f"{rng.randrange(15)},{rng.randrange(15)},{rng.choice([1, 2])}" for _ in range(rng.randrange(4))]
        bad = rng.choice([f"{number},3,1", "7,7", "7,7,0", "1,1,4", "", "x" * rng.randrange(2000)])
        x, y = rng.randrange(15), rng.randrange(15)
        repeat = [f"{x},{y},1", f"{x},{y},2"]
        return ["BOARD"] + stones + rng.choice([[bad], repeat]) + stones + ["DONE"], "ERROR"
    if kind == 5:
        return [f"TAKEBACK {number},{number}"], "ERROR"
    if kind == 6:
        return [f"START {rng.choice(['0', '14', '20', '15,15', '-15', not_number])}"], "ERROR"
    if kind == 7:
        return ["".join(chr(rng.randrange(33, 127)) for _ in range(rng.randrange(1, 12))) + "Q"], "UNKNOWN"
    return ["TURN " + "7" * rng.randrange(1025, 3000)], "ERROR"


def random_lines(cli, R, count):
    rng = random.Random(11)
    failures = []
    engine = Engine(cli)
    if ask(engine, FAST[0]) != "OK":
        return ["START 15 not OK"]
    engine.send(FAST[1])
    bad_lines = 0
    while bad_lines < count and len(failures) < 10:
        game = Game(R, rng.choice([R.BLACK, R.WHITE]))
        if ask(engine, "RESTART") != "OK":
            failures.append("RESTART not OK")
        answer = ask(engine, "BEGIN") if game.engine == R.BLACK else None
        if answer is None:
            game.cells[game.index(7, 7)] = R.BLACK
            answer = ask(engine, "TURN 7,7")
        for move in range(25):
            five = game.engine_move(answer, 0, f"game move {move}")
            if five is None or five:
                break
            for _ in range(rng.randrange(1, 12)):
                lines, wanted = bad_line(rng, game)
                got = ask(engine, *lines)
                bad_lines += 1
                if not got.startswith(wanted):
                    failures.append(f"{lines[0][:40]!r} ({len(lines)} lines): {got!r}, not {wanted}")
            i, won = game.manager_move(rng)
            if won or all(c != R.EMPTY for c in game.cells):
                break
            x, y = game.xy(i)
            answer = ask(engine, f"TURN {x},{y}")
        failures += game.failures
    if engine.close() != 0:
        failures.append("END: the engine did not exit cleanly")
    return failures


def main() -> int:
    cli, shared = sys.argv[1], sys.argv[2]
    tools = os.path.join(shared, "tools")
    if not os.path.exists(os.path.join(tools, "renju_rules.py")):
        print(f"rules reference not found under {shared}; skipped")
        return SKIP
    sys.path.insert(0, tools)
    import renju_rules as R

    failures = crafted(cli) + random_lines(cli, R, 2000)
    for f in failures:
        print(f)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
