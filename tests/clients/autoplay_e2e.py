#!/usr/bin/env python3
"""End-to-end games of gorvane-cli autoplay against a stand-in client window.

Each scenario starts its own Xvfb (a display number the server picks itself,
no TCP), a stand-in client with a scripted game and a small opening book,
and runs gorvane-cli autoplay until the game is over; the client's final
board must be the expected game, and every reply must come within the time
control. The vanish scenario takes the client window away mid-game: the
driver must fail with a message, and soon. With --workbench the workbench
plays instead, started on the book and sent its Start key as a user would.

The realistic scenarios paint the stand-in as a real client paints (shaded
stones, grid lines, a wood gradient) and judge every click the system makes;
any click that is not ok fails them:
  forbidden_book  the book's winning child is a double three for Black: it is
                  passed over, and the book's next choice is played
  darker          BlackStone with wood 5 % darker reads phantom stones: the
                  driver stops with a message instead of clicking New for ever
  games_CLIENT    whole games against a passive opponent, with a popup over a
                  point, a window over the board, a moved window and stones
                  drawn late; every game must be stored as played, nothing
                  else stored, and no stall reported. GORVANE_CLIENT_GAMES
                  sets the games a run plays (1 by default; 5 for the full
                  check). With --openbox the games run under that window
                  manager, and are skipped when it is not installed.
Every wait has a time limit.
"""

import argparse
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

SEARCH_SECONDS = 2
# A reply may take the search's time, QQ's pause of up to four seconds and
# the tick's second.
REPLY_LIMIT_MS = {"blackstone": 4000, "orc": 4000, "qq": 8000}

SCENARIOS = {
    # The system opens with three stored moves as Black; the opponent swaps,
    # then offers two fifth moves; the book says the first would win for
    # Black, so the system takes it away and wins along row 10.
    "blackstone": {
        "script": """
            start c12 d12
            SWAP
            S
            OFFER b2 n14
            S
            O h10
            S
            O a1
            S
        """,
        "book": ["h8 i10 g9 j10:!", "h8 i10 g9 j10 b2:a", "h8 i10 g9 j10 n14 k10:!",
                 "h8 i10 g9 j10 n14 k10 h10 l10:!"],
        "args": ["--opening", "h8,i10,g9"],
        "black": "a1 g9 h10 h8 n14",
        "white": "i10 j10 k10 l10 m10",
    },
    # The system plays White: the search answers the first move, the book
    # the rest; of the two fifth moves offered it keeps the one the book
    # does not hold as Black's win, and wins along column i.
    "orc": {
        "script": """
            O h8
            S
            O j6
            S
            OFFER a15 o1
            S
            O i8
            S
            O a1
            S
        """,
        "book": ["h8 i9 j6 i10:!", "h8 i9 j6 i10 a15:a", "h8 i9 j6 i10 o1 i11:!",
                 "h8 i9 j6 i10 o1 i11 i8 i12:!"],
        "args": ["--colour", "white"],
        "black": "a1 h8 i8 j6 o1",
        "white": "i10 i11 i12 i13 i9",
    },
    # The system presses START and plays White; the book holds Black's third
    # move as a win, so it swaps and plays Black, offers two fifth moves and
    # wins along the diagonal.
    "qq": {
        "script": """
            system white
            O h8
            S
            O j6
            SWAP
            O i10
            S2
            REMOVE o15
            O k5
            S
            O a1
            S
            O b1
            S
        """,
        "book": ["h8 i9 j6:a", "h8 i9 j6 i10 a15:!", "h8 i9 j6 i10 o15:!", "h8 i9 j6 i10 a15 k5 i7:!",
                 "h8 i9 j6 i10 a15 k5 i7 a1 g9:!"],
        "args": [],
        "black": "a15 f10 g9 h8 i7 j6",
        "white": "a1 b1 i10 i9 k5",
    },
}

# The workbench's Start key for the clients it plays without an opening or
# a colour given on its command line.
WORKBENCH_KEYS = {"qq": "alt+q"}
SETTINGS_HEAD = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Gorvane\\July 30, 2006]\n"

VANISH_SCRIPT = """
    O h8
    S
    O j6
    S
    O a1
    S
"""


def start_xvfb(xvfb):
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1600x1200x24",
                               "-nolisten", "tcp", "-noreset"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    deadline = time.monotonic() + 20
    number = b""
    while time.monotonic() < deadline and not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        if server.poll() is not None:
            break
    os.close(read_end)
    if not number.strip():
        server.kill()
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number.decode().strip()


def stop(process):
    if process and process.poll() is None:
        process.kill()
        process.wait(timeout=10)


def read_result(path, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path):
            time.sleep(0.2)
            with open(path) as f:
                return {key: value for key, _, value in (line.partition(" ") for line in f.read().splitlines())}
        time.sleep(0.2)
    return None


def start_game(name, args, work, env):
    """The stand-in client on its script, and the paths of the book and the result."""
    scenario = SCENARIOS[name]
    script, book, result = (os.path.join(work, f) for f in ("script.txt", "book.lib", "result.txt"))
    with open(script, "w") as f:
        f.write(scenario["script"])
    subprocess.run([args.make_book, book] + scenario["book"], check=True, timeout=30)
    fake = subprocess.Popen([args.fake, name, script, result], env=env)
    time.sleep(0.5)
    return fake, book, result


def judge_board(name, result, seconds):
    """What is wrong with the client's final board and reply times, or ""."""
    scenario = SCENARIOS[name]
    board = read_result(result, seconds)
    if board is None:
        return "the client's game did not reach its end"
    failures = []
    for colour in ("black", "white"):
        got, want = sorted(board.get(colour, "").split()), sorted(scenario[colour].split())
        if got != want:
            failures.append(f"{colour} stones {got}, expected {want}")
    reply_ms = int(board.get("max_reply_ms", "0"))
    if reply_ms > REPLY_LIMIT_MS[name]:
        failures.append(f"a reply took {reply_ms} ms, more than {REPLY_LIMIT_MS[name]}")
    return "; ".join(failures)


def run_game(name, args, work, env):
    fake, book, result = start_game(name, args, work, env)
    try:
        cli = subprocess.run([args.cli, "--settings", os.path.join(work, "settings.ini"),
                              "--set", f"VC2SecondTime={SEARCH_SECONDS}",
                              "autoplay", name, "--library", book, "--games", "1", "--timeout", "150",
                              "--window-timeout", "10", "--verbose"] + SCENARIOS[name]["args"],
                             env=env, capture_output=True, text=True, timeout=180)
        print(cli.stdout)
        print(cli.stderr, file=sys.stderr)
        if cli.returncode != 0:
            return f"gorvane-cli autoplay {name} exited with {cli.returncode}"
        return judge_board(name, result, 10)
    finally:
        stop(fake)


def run_workbench_game(name, args, work, env):
    settings = os.path.join(work, "settings.reg")
    with open(settings, "w", encoding="utf-8") as f:
        f.write(SETTINGS_HEAD + f'"VC2SecondTime"=dword:{SEARCH_SECONDS:08x}\n')
    fake, book, result = start_game(name, args, work, env)
    workbench = None
    try:
        workbench_env = dict(env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=work)
        workbench = subprocess.Popen([args.workbench, "--settings", settings, book], env=workbench_env)
        title = "Gorvane -- book.lib"
        for command in (["wait", title, "20"], ["keys", title, WORKBENCH_KEYS[name]]):
            if subprocess.run([args.x_input, *command], env=workbench_env, timeout=60).returncode != 0:
                return f"x_input {' '.join(command)} failed"
        failure = judge_board(name, result, 150)
        if workbench.poll() is not None:
            failure = failure or f"the workbench ended with {workbench.returncode}"
        return failure
    finally:
        stop(workbench)
        stop(fake)


def run_vanish(args, work, env):
    script, result = os.path.join(work, "script.txt"), os.path.join(work, "result.txt")
    with open(script, "w") as f:
        f.write(VANISH_SCRIPT)
    fake = subprocess.Popen([args.fake, "orc", script, result, "--vanish-after", "3"], env=env)
    try:
        time.sleep(0.5)
        started = time.monotonic()
        cli = subprocess.run([args.cli, "--settings", os.path.join(work, "settings.ini"),
                              "--set", f"VC2SecondTime={SEARCH_SECONDS}",
                              "autoplay", "orc", "--colour", "white", "--window-timeout", "3"],
                             env=env, capture_output=True, text=True, timeout=60)
        elapsed = time.monotonic() - started
        print(cli.stdout)
        print(cli.stderr, file=sys.stderr)
        if cli.returncode == 0:
            return "gorvane-cli went on as if the game had ended"
        if "window is missing" not in cli.stderr:
            return "no message about the missing window"
        if elapsed > 30:
            return f"the missing window took {elapsed:.0f} s to notice"
        return ""
    finally:
        stop(fake)


SKIPPED = 77

FORBIDDEN_LINE = "h8 a1 i8 a3 j6 o15 j7 o1"
REALISTIC = {
    # j8 would make two threes for Black (row 8 and column j). The book's
    # next class offers g8; j8 comes later as a four-three, which is allowed,
    # and the search finishes along column j.
    "forbidden_book": {
        "script": """
            start c12 d12
            O o1
            S
            O f8
            S
            O k8
            S
            O j10
            S
        """,
        "book": [FORBIDDEN_LINE + " j8:a", FORBIDDEN_LINE + " g8:!", FORBIDDEN_LINE + " g8 f8 j8:!",
                 FORBIDDEN_LINE + " g8 f8 j8 k8 j9:!"],
        "args": ["--opening", "h8,a1,i8,a3,j6,o15,j7"],
        "black": "h8 i8 j6 j7 g8 j8 j9 j5",
        "white": "a1 a3 o15 o1 f8 k8 j10",
        "first_reply": "g8",
    },
}
# The passive opponent's games: the system plays Black on ORC and QQ and
# White on BlackStone (no opening), and wins.
GAME_SCRIPTS = {
    "blackstone": "start c12 d12\n" + "O*\nS\n" * 30,
    "orc": "S\nO*\n" * 30,
    "qq": "system black\n" + "S\nO*\n" * 30,
}
GAME_ARGS = {"blackstone": [], "orc": ["--colour", "black"], "qq": []}
GAME_SECONDS = 150  # for one game, noise and the two-second searches included
# A library file holds one line at least, and it starts at the centre: the
# games' library starts with the centre move alone.
SEED_LINE = "h8"


def cli_command(args, work, client, extra_settings=()):
    settings = ["--set", f"VC2SecondTime={SEARCH_SECONDS}"]
    for setting in extra_settings:
        settings += ["--set", setting]
    return [args.cli, "--settings", os.path.join(work, "settings.ini")] + settings + ["autoplay", client]


def read_clicks(result):
    path = result + ".clicks"
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [line.split() for line in f.read().splitlines() if line.strip()]


def judge_clicks(result):
    bad = [" ".join(click) for click in read_clicks(result) if click[0] != "ok"]
    return f"clicks the client refused: {', '.join(bad)}" if bad else ""


def warnings_of(stderr):
    return [line for line in stderr.splitlines() if line.startswith("gorvane-cli: autoplay:")]


def run_forbidden_book(args, work, env):
    scenario = REALISTIC["forbidden_book"]
    script, book, result = (os.path.join(work, f) for f in ("script.txt", "book.lib", "result.txt"))
    with open(script, "w") as f:
        f.write(scenario["script"])
    subprocess.run([args.make_book, book] + scenario["book"], check=True, timeout=30)
    fake = subprocess.Popen([args.fake, "blackstone", script, result, "--realistic"], env=env)
    try:
        time.sleep(0.5)
        cli = subprocess.run(cli_command(args, work, "blackstone") +
                             ["--library", book, "--games", "1", "--timeout", "150", "--verbose"] + scenario["args"],
                             env=env, capture_output=True, text=True, timeout=180)
        print(cli.stdout)
        print(cli.stderr, file=sys.stderr)
        failures = [judge_clicks(result)]
        replies = [line.split()[-1] for line in cli.stdout.splitlines() if " reply " in line]
        if not replies or replies[0] != scenario["first_reply"]:
            failures.append(f"the first reply was {replies[:1]}, expected {scenario['first_reply']}")
        if cli.returncode != 0:
            failures.append(f"gorvane-cli autoplay exited with {cli.returncode}")
        board = read_result(result, 10)
        if board is None:
            failures.append("the client's game did not reach its end")
        else:
            for colour in ("black", "white"):
                got, want = sorted(board.get(colour, "").split()), sorted(scenario[colour].split())
                if got != want:
                    failures.append(f"{colour} stones {got}, expected {want}")
        return "; ".join(f for f in failures if f)
    finally:
        stop(fake)


def run_darker(args, work, env):
    script, result = os.path.join(work, "script.txt"), os.path.join(work, "result.txt")
    with open(script, "w") as f:
        f.write("start c12 d12\nO h8\nS\n")
    fake = subprocess.Popen([args.fake, "blackstone", script, result, "--realistic", "--darker", "5"], env=env)
    try:
        time.sleep(0.5)
        started = time.monotonic()
        cli = subprocess.run(cli_command(args, work, "blackstone") + ["--timeout", "60"],
                             env=env, capture_output=True, text=True, timeout=90)
        elapsed = time.monotonic() - started
        print(cli.stdout)
        print(cli.stderr, file=sys.stderr)
        if cli.returncode == 0:
            return "gorvane-cli went on as if a game had been played"
        if "the board does not read as empty: check the client's colours" not in cli.stderr:
            return "no message about the board's colours"
        if elapsed > 20:
            return f"the stop took {elapsed:.0f} s"
        return judge_clicks(result)
    finally:
        stop(fake)


def library_lines(args, book):
    """The line of each node of the library, as its black and white stones."""
    dump = subprocess.run([args.cli, "lib", "dump", book], capture_output=True, text=True, timeout=60, check=True)
    path, lines = [], set()
    for line in dump.stdout.splitlines():
        depth = (len(line) - len(line.lstrip(" "))) // 2
        del path[depth:]
        path.append(line.split()[0])
        lines.add((frozenset(path[0::2]), frozenset(path[1::2])))
    return lines


def stand_in_games(board):
    games = set()
    for key, value in board.items():
        if key.startswith("game"):
            black, _, white = value.partition(" ")
            games.add((frozenset(black.split(",")[1:]), frozenset(white.split(",")[1:])))
    return games


def symmetric(line, k):
    """The stones of a line under board symmetry k (0 to 7)."""
    def image(name):
        c, r = ord(name[0]) - ord("a") + 1, int(name[1:])
        if k & 4:
            c, r = r, c
        if k & 1:
            c = 16 - c
        if k & 2:
            r = 16 - r
        return chr(ord("a") + c - 1) + str(r)
    return frozenset(map(image, line[0])), frozenset(map(image, line[1]))


def judge_library(played, stored):
    """What is wrong with the library the games were stored in, or "".

    The library follows transpositions, under any symmetry, into lines an
    earlier game stored, so a game is held as the line of a node under one
    of the eight symmetries (a later game may go on from it). A game may have
    one stone more than its line: the opponent's answer after the system's
    game-ending move."""
    stored = stored - {(frozenset([SEED_LINE]), frozenset())}
    images = [(symmetric(line, k), line) for line in stored for k in range(8)]

    def holds(image, game):
        return image[0] <= game[0] and image[1] <= game[1]

    failures = []
    lost = [game for game in played
            if not any(holds(image, game) and len(game[0] | game[1]) - len(image[0] | image[1]) <= 1
                       for image, _ in images)]
    if not played or lost:
        failures.append(f"games played but not stored as played: {lost}")
    phantoms = [line for line in stored if not any(holds(symmetric(line, k), game) for k in range(8) for game in played)]
    if phantoms:
        failures.append(f"lines stored that no game played: {phantoms}")
    return "; ".join(failures)


def start_openbox(args, env):
    """A window manager on the display, or None (the games are then skipped)."""
    if not args.openbox or not os.path.exists(args.openbox):
        return None
    manager = subprocess.Popen([args.openbox, "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    return manager


def run_games(client, args, work, env):
    games = int(os.environ.get("GORVANE_CLIENT_GAMES", "1"))
    script, book, result = (os.path.join(work, f) for f in ("script.txt", "book.lib", "result.txt"))
    with open(script, "w") as f:
        f.write(GAME_SCRIPTS[client])
    subprocess.run([args.make_book, book, SEED_LINE], check=True, timeout=30)
    fake = subprocess.Popen([args.fake, client, script, result, "--realistic", "--noise", "--echo-ms", "600",
                             "--games", str(games)], env=env)
    cli = None
    try:
        time.sleep(0.5)
        command = cli_command(args, work, client, ["ThirdSwapColor=0", "FifthTwoMoves=0"]) + [
            "--library", book, "--save", "--games", "0", "--timeout", str(GAME_SECONDS * games),
            "--verbose"] + GAME_ARGS[client]
        cli = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        board = None
        deadline = time.monotonic() + GAME_SECONDS * games + 10
        while board is None and cli.poll() is None and time.monotonic() < deadline:
            board = read_result(result, 1)
        time.sleep(2)  # the last reply's bookkeeping
        if cli.poll() is None:
            cli.send_signal(signal.SIGTERM)
        out, err = cli.communicate(timeout=60)
        print(out)
        print(err, file=sys.stderr)
        failures = [judge_clicks(result)]
        if board is None:
            failures.append(f"the {games} game(s) did not end")
        else:
            failures.append(judge_library(stand_in_games(board), library_lines(args, book)))
        warnings = warnings_of(err)
        if warnings:
            failures.append("warnings: " + " / ".join(warnings))
        return "; ".join(f for f in failures if f)
    finally:
        stop(cli)
        stop(fake)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS) + ["vanish", "forbidden_book", "darker"] +
                        [f"games_{client}" for client in GAME_SCRIPTS])
    parser.add_argument("--xvfb", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--fake", required=True)
    parser.add_argument("--make-book", required=True)
    parser.add_argument("--workbench", help="the workbench plays, not gorvane-cli")
    parser.add_argument("--x-input", help="with --workbench: types its keys")
    parser.add_argument("--openbox", help="games_*: play under this window manager (skipped when it is missing)")
    args = parser.parse_args()
    if args.workbench and (args.scenario not in WORKBENCH_KEYS or not args.x_input):
        parser.error(f"--workbench needs --x-input and one of {sorted(WORKBENCH_KEYS)}")

    if args.openbox is not None and not os.path.exists(args.openbox):
        print(f"skipped: no window manager at {args.openbox} (install openbox)")
        return SKIPPED
    server, display = start_xvfb(args.xvfb)
    manager = None
    try:
        env = dict(os.environ, DISPLAY=display)
        env.pop("XAUTHORITY", None)
        manager = start_openbox(args, env)
        with tempfile.TemporaryDirectory() as work:
            if args.scenario == "vanish":
                failure = run_vanish(args, work, env)
            elif args.scenario == "forbidden_book":
                failure = run_forbidden_book(args, work, env)
            elif args.scenario == "darker":
                failure = run_darker(args, work, env)
            elif args.scenario.startswith("games_"):
                failure = run_games(args.scenario[len("games_"):], args, work, env)
            elif args.workbench:
                failure = run_workbench_game(args.scenario, args, work, env)
            else:
                failure = run_game(args.scenario, args, work, env)
    finally:
        stop(manager)
        stop(server)
    driver = "workbench " if args.workbench else "openbox " if manager else ""
    if failure:
        print(f"FAIL {driver}{args.scenario}: {failure}", file=sys.stderr)
        return 1
    print(f"ok {driver}{args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
