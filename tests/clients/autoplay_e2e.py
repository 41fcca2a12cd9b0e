#!/usr/bin/env python3
"""End-to-end games of gorvane-cli autoplay against a stand-in client window.

Each scenario starts its own Xvfb (a display number the server picks itself,
no TCP), a stand-in client with a scripted game and a small opening book,
and runs gorvane-cli autoplay until the game is over; the client's final
board must be the expected game, and every reply must come within the time
control. The vanish scenario takes the client window away mid-game: the
driver must fail with a message, and soon. With --workbench the workbench
plays instead, started on the book and sent its Start key as a user would.
Every wait has a time limit.
"""

import argparse
import os
import select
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS) + ["vanish"])
    parser.add_argument("--xvfb", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--fake", required=True)
    parser.add_argument("--make-book", required=True)
    parser.add_argument("--workbench", help="the workbench plays, not gorvane-cli")
    parser.add_argument("--x-input", help="with --workbench: types its keys")
    args = parser.parse_args()
    if args.workbench and (args.scenario not in WORKBENCH_KEYS or not args.x_input):
        parser.error(f"--workbench needs --x-input and one of {sorted(WORKBENCH_KEYS)}")

    server, display = start_xvfb(args.xvfb)
    try:
        env = dict(os.environ, DISPLAY=display)
        env.pop("XAUTHORITY", None)
        with tempfile.TemporaryDirectory() as work:
            if args.scenario == "vanish":
                failure = run_vanish(args, work, env)
            elif args.workbench:
                failure = run_workbench_game(args.scenario, args, work, env)
            else:
                failure = run_game(args.scenario, args, work, env)
    finally:
        stop(server)
    driver = "workbench " if args.workbench else ""
    if failure:
        print(f"FAIL {driver}{args.scenario}: {failure}", file=sys.stderr)
        return 1
    print(f"ok {driver}{args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
