#!/usr/bin/env python3
"""The workbench driven as a user would, in a virtual X server.

A library from the shared corpus is opened with a puzzle's moves played
through it; the keys go home and to the end of the line, Solve finds the
win, the exit saves on Yes. The saved library holds the move with its win
mark; reopened, the window shows the library and leaves without asking to
save, and the node is found again.

A branch deleted with the Delete key, after the question, comes back with
Ctrl+Z: the library saved with F2 is the file it was, byte for byte.

usage: workbench_e2e.py GORVANE GORVANE_CLI X_INPUT SHARED_DIR
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

LIBRARY = "emil_lib_documented.lib"
# 3,058 nodes, nearly all below h8 h9.
BRANCHY_LIBRARY = "figrid_D4.lib"


def start_server():
    """A virtual X server on a display number it picks itself: the server and its display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reply:
        number = reply.readline().strip()
    if not number:
        server.wait()
        sys.exit("Xvfb did not start")
    return server, f":{number}"


def black_puzzle(shared):
    """The moves of the shortest Black VCF puzzle."""
    with open(os.path.join(shared, "positions", "vcf.jsonl"), encoding="utf-8") as lines:
        puzzles = [json.loads(line) for line in lines if line.strip()]
    wins = [p for p in puzzles if p["vcf"] and p["side"] == "black"]
    return min(wins, key=lambda p: (p["min_attacks"], len(p["moves"])))["moves"]


class Session:
    def __init__(self, gorvane, x_input, display, folder):
        self.gorvane, self.x_input, self.folder = gorvane, x_input, folder
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=folder)
        self.window = None

    def x(self, *args, check=True):
        done = subprocess.run([self.x_input, *args], env=self.env)
        if check and done.returncode != 0:
            raise AssertionError(f"x_input {' '.join(args)} failed")
        return done.returncode == 0

    def start(self, *args):
        settings = os.path.join(self.folder, "settings.reg")
        self.window = subprocess.Popen([self.gorvane, "--settings", settings, *args], env=self.env)

    def ended(self, seconds=20):
        self.x("gone", "Gorvane --", str(seconds))
        return self.window.wait(timeout=seconds)

    def stop(self):
        if self.window and self.window.poll() is None:
            self.window.kill()
            self.window.wait()


def found_lines(cli, library, line, text):
    done = subprocess.run([cli, "find", "text", library, "--at", line, "--text", text, "--json"],
                          capture_output=True, text=True, check=True)
    return json.loads(done.stdout)["found"]


def delete_and_undo(session, cli, shared, folder):
    """Delete the branch at h8 h9, saved; Ctrl+Z, saved: the file as it was."""
    library = os.path.join(folder, "branchy.lib")
    # The file as this program writes it, so that a save of the same tree gives the same bytes.
    subprocess.run([cli, "lib", "convert", os.path.join(shared, "corpus", BRANCHY_LIBRARY), library],
                   capture_output=True, check=True)
    with open(library, "rb") as f:
        original = f.read()
    title = "Gorvane -- branchy.lib"
    session.start(library)
    session.x("wait", title, "20")
    session.x("keys", title, "ctrl+Home", "ctrl+Right", "ctrl+Right", "Delete")
    session.x("wait", "Info", "10")  # "Delete N nodes?"
    session.x("keys", "Info", "Return")
    session.x("keys", title, "F2")
    deadline = time.monotonic() + 10
    while os.path.getsize(library) >= len(original):
        assert time.monotonic() < deadline, "the deletion was not saved"
        time.sleep(0.1)
    session.x("keys", title, "ctrl+z", "F2", "ctrl+e")
    assert session.ended() == 0, "the workbench did not end cleanly after the undo"
    with open(library, "rb") as f:
        assert f.read() == original, "the library saved after Ctrl+Z is not the file it was"


def main():
    gorvane, cli, x_input, shared = sys.argv[1:5]
    if not os.path.exists(os.path.join(shared, "corpus", LIBRARY)):
        print("skipped: no shared corpus")
        return 0
    line = black_puzzle(shared)
    folder = tempfile.mkdtemp(prefix="gorvane-e2e-")
    library = os.path.join(folder, "library.lib")
    shutil.copyfile(os.path.join(shared, "corpus", LIBRARY), library)

    server, display = start_server()
    session = Session(gorvane, x_input, display, folder)
    try:
        title = "Gorvane -- library.lib"
        session.start("--moves", line, library)
        session.x("wait", title, "20")
        # Home and back along the remembered line, then Solve.
        session.x("keys", title, "ctrl+Home", "ctrl+End", "ctrl+s")
        # Exit is refused while the search runs: asked again until the save question comes.
        deadline = time.monotonic() + 60
        while True:
            session.x("keys", title, "ctrl+e")
            if session.x("wait", "Info", "2", check=False):
                break
            assert time.monotonic() < deadline, "the save question never came"
        session.x("keys", "Info", "Return")
        assert session.ended() == 0, "the workbench did not end cleanly"

        # The puzzle's position is new to the library: its one continuation is
        # the solver's move, and the find hits the position whose move has the mark.
        found = found_lines(cli, library, line, "a")
        assert found and found[0] == line.split(), f"no win mark below the puzzle: {found}"

        # Reopened, the library is shown and left unchanged without a question.
        session.start(library)
        session.x("wait", title, "20")
        session.x("keys", title, "ctrl+Home", "ctrl+End", "ctrl+e")
        assert session.ended() == 0, "the reopened workbench did not end cleanly"
        assert found_lines(cli, library, line, "a") == found, "the node was not found again"

        delete_and_undo(session, cli, shared, folder)
        print("ok")
        return 0
    finally:
        session.stop()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
