#!/usr/bin/env python3
"""gorvane-cli pbrain under a scripted Gomocup manager: the manager plays games against the engine with a
turn time limit, and every engine move must be legal by the Renju rules (checked with the independent rules
reference) and come in time. From a known position won by threes the engine must win whatever the manager
answers. An END while the engine thinks ends it within a second. Usage: pbrain_cli.py GORVANE_CLI SHARED_DIR"""
import os
import random
import subprocess
import sys
import time

SKIP = 77
TURN_MS = 2000
# Black to move wins by threes (a puzzle of the shared set).
WON_BY_THREES = "i10 f9 f8 h9 h8 g7 h7 i7 j7 e6 f6 h6 g6 f5 e5 i5 g5 h4"


class Engine:
    def __init__(self, cli):
        self.proc = subprocess.Popen([cli, "pbrain"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def reply(self):
        """The next answer that is not a MESSAGE or DEBUG line, and how long it took."""
        asked = time.monotonic()
        while True:
            line = self.proc.stdout.readline().strip()
            if not line.startswith(("MESSAGE", "DEBUG")):
                return line, (time.monotonic() - asked) * 1000

    def close(self):
        self.send("END")
        return self.proc.wait(timeout=10)


class Game:
    """A game on the rules reference's cells; the engine plays `engine`."""

    def __init__(self, R, engine):
        self.R, self.engine = R, engine
        self.cells = [R.EMPTY] * (R.N * R.N)
        self.failures = []

    def index(self, x, y):
        return (self.R.N - 1 - y) * self.R.N + x

    def xy(self, i):
        return i % self.R.N, self.R.N - 1 - i // self.R.N

    def legal(self, i, color):
        R = self.R
        if self.cells[i] != R.EMPTY:
            return False
        return color == R.WHITE or R.makes_five(self.cells, i, color) or not R.forbidden_code(self.cells, i, True)

    def engine_move(self, answer, ms, what):
        """Checks and plays the engine's answer; True when it made a five."""
        R = self.R
        try:
            x, y = (int(v) for v in answer.split(","))
            i = self.index(x, y)
        except ValueError:
            self.failures.append(f"{what}: not a move: {answer!r}")
            return None
        if not (0 <= x < R.N and 0 <= y < R.N) or not self.legal(i, self.engine):
            self.failures.append(f"{what}: {R.sq_name(i)} is no legal move")
            return None
        if ms > TURN_MS:
            self.failures.append(f"{what}: {R.sq_name(i)} after {ms:.0f} ms, over the {TURN_MS} ms turn")
        five = R.makes_five(self.cells, i, self.engine)
        self.cells[i] = self.engine
        return five

    def manager_move(self, rng):
        """Makes a five, else blocks the engine's five, else takes a square where the engine would make a
        straight four, else plays near the stones; True on a five."""
        R = self.R
        me = R.BLACK if self.engine == R.WHITE else R.WHITE
        empty = [i for i in range(len(self.cells)) if self.legal(i, me)]
        for i in empty:
            if R.makes_five(self.cells, i, me):
                self.cells[i] = me
                return i, True
        blocks = [i for i in sorted(R.five_squares(self.cells, self.engine)) if self.legal(i, me)]
        near = [i for i in empty if any(self.cells[j] != R.EMPTY for j in self.neighbours(i))]
        blocks = blocks or [i for i in near if self.straight_four(i)]
        i = blocks[0] if blocks else rng.choice(near or empty)
        self.cells[i] = me
        return i, False

    def straight_four(self, i):
        self.cells[i] = self.engine
        fives = len(self.R.five_squares(self.cells, self.engine))
        self.cells[i] = self.R.EMPTY
        return fives >= 2

    def neighbours(self, i):
        x, y = self.xy(i)
        return [self.index(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                if (dx or dy) and 0 <= x + dx < self.R.N and 0 <= y + dy < self.R.N]


def play(engine, game, first_answer, rng, what, moves):
    """Goes on from the engine's first answer; returns who made a five first ("engine", "manager" or None)."""
    answer, ms = first_answer
    for n in range(moves):
        five = game.engine_move(answer, ms, f"{what}, engine move {n + 1}")
        if five is None:
            return None
        if five:
            return "engine"
        i, won = game.manager_move(rng)
        if won:
            return "manager"
        x, y = game.xy(i)
        engine.send(f"TURN {x},{y}")
        answer, ms = engine.reply()
    return None


def main() -> int:
    cli, shared = sys.argv[1], sys.argv[2]
    tools = os.path.join(shared, "tools")
    if not os.path.exists(os.path.join(tools, "renju_rules.py")):
        print(f"rules reference not found under {shared}; skipped")
        return SKIP
    sys.path.insert(0, tools)
    import renju_rules as R

    rng = random.Random(7)
    failures = []
    engine = Engine(cli)
    engine.send("ABOUT")
    about, _ = engine.reply()
    if 'name="Gorvane"' not in about:
        failures.append(f"ABOUT: {about}")
    engine.send("START 15")
    if engine.reply()[0] != "OK":
        failures.append("START 15 not OK")
    engine.send(f"INFO timeout_turn {TURN_MS}", "INFO timeout_match 600000", "INFO time_left 600000", "INFO rule 4")

    # The engine opens as Black, then answers as White.
    game = Game(R, R.BLACK)
    engine.send("BEGIN")
    play(engine, game, engine.reply(), rng, "engine as Black", 12)
    failures += game.failures
    engine.send("RESTART")
    if engine.reply()[0] != "OK":
        failures.append("RESTART not OK")
    game = Game(R, R.WHITE)
    first = game.index(7, 7)
    game.cells[first] = R.BLACK
    engine.send("TURN 7,7")
    play(engine, game, engine.reply(), rng, "engine as White", 12)
    failures += game.failures

    # A position won by threes, given as a board: the engine wins it.
    game = Game(R, R.BLACK)
    lines = []
    for n, i in enumerate(R.parse_moves(WON_BY_THREES)):
        game.cells[i] = R.BLACK if n % 2 == 0 else R.WHITE
        x, y = game.xy(i)
        lines.append(f"{x},{y},{1 if n % 2 == 0 else 2}")
    engine.send("RESTART")
    engine.reply()
    engine.send("BOARD", *lines, "DONE")
    winner = play(engine, game, engine.reply(), rng, "the won position", 30)
    failures += game.failures
    if winner != "engine":
        failures.append(f"the won position: the engine did not win ({winner})")

    if engine.close() != 0:
        failures.append("END: the engine did not exit cleanly")

    # END while the engine thinks on a long turn: it exits within a second.
    thinker = Engine(cli)
    thinker.send("START 15", "INFO timeout_turn 60000")
    thinker.reply()
    thinker.send("BOARD", "7,7,1", "8,8,2", "6,8,1", "6,7,2", "8,6,1", "9,5,2", "DONE")
    time.sleep(1)
    asked = time.monotonic()
    thinker.send("END")
    try:
        code = thinker.proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        thinker.proc.kill()
        code = None
    took = time.monotonic() - asked
    if code != 0 or took > 1.0:
        failures.append(f"END while thinking: exit {code} after {took:.2f} s")
    for f in failures:
        print(f)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
