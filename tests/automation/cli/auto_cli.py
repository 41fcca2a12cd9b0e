#!/usr/bin/env python3
"""gorvane-cli auto end to end: summaries and errors, stops and resumption, shards and their merge.
Usage: auto_cli.py GORVANE_CLI"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from opening_library import write_library  # noqa: E402

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "gorvane-cli"
SHARED = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../../../shared")
NOT_SAVED = 1
# Settings every shard needs (see gorvane-cli auto --shard).
SHARDABLE = ["--set", "UsingSPResult=0", "--set", "AutoLibNumLoops=1"]
INTERRUPTED = 130
AT_BOUND = 3


# Another program holding a library's lock as Gorvane does: flock, then its process id.
HOLD_LOCK = """
import fcntl, os, sys, time
f = open(sys.argv[1], "a+")
fcntl.flock(f, fcntl.LOCK_EX)
f.truncate(0)
f.write(str(os.getpid()))
f.flush()
print("locked", flush=True)
time.sleep(60)
"""


def dump_nodes(dump):
    """Every node of a lib dump: its line of moves and the dump's line for it."""
    path = []
    for line in dump.splitlines():
        depth = (len(line) - len(line.lstrip(" "))) // 2
        path[depth:] = [line.split()[0]]
        yield list(path), line


def dump_line(dump, moves):
    return next((line for path, line in dump_nodes(dump) if path == moves.split()), None)


def subtree(dump, moves):
    """The dump's lines of the node the moves reach and of every node below it."""
    start = moves.split()
    return [line for path, line in dump_nodes(dump) if path[:len(start)] == start]


class Workspace(unittest.TestCase):
    """A temporary folder with the opening library and settings of its own."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.lib = self.path("game.lib")
        write_library(self.lib)

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def args(self, *args, settings=()):
        return [CLI, "--settings", self.path("settings.reg"), *settings, *args]

    def run_cli(self, *args, settings=()):
        return subprocess.run(self.args(*args, settings=settings), capture_output=True, text=True)

    def auto(self, command, lib, *args, settings=()):
        out = self.run_cli("auto", command, lib, "--json", *args, settings=settings)
        self.assertIn(out.returncode, (0, INTERRUPTED, AT_BOUND), out.stderr)
        return json.loads(out.stdout)

    def dump(self, lib):
        out = self.run_cli("lib", "dump", lib)
        self.assertEqual(out.returncode, 0, out.stderr)
        return out.stdout

    def wait_for_save(self, path, run):
        """Until the run has saved the file (a save renames a new file over it) or has ended."""
        def inode():
            try:
                return os.stat(path).st_ino
            except FileNotFoundError:
                return None
        before = inode()
        while inode() == before and run.poll() is None:
            time.sleep(0.002)

    def copy(self, name):
        with open(self.lib, "rb") as f:
            data = f.read()
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)


class Runs(Workspace):
    def test_a_win_is_added_marked_and_saved_with_a_backup(self):
        with open(self.lib, "rb") as f:
            before = f.read()
        summary = self.auto("AttackMove", self.lib, "--moves", "h8 i9 i8 j9 g8 f8", "--nodes", "200000")
        self.assertLessEqual({"positions", "wins", "losses", "nodes", "seconds", "complete"}, set(summary))
        self.assertTrue(summary["complete"])
        self.assertGreaterEqual(summary["wins"], 1)
        self.assertRegex(self.dump(self.lib), r'\n {10}f8 text="c"\n {12}h9 text="a"\n')
        with open(self.path("game.bak000"), "rb") as f:
            self.assertEqual(f.read(), before)

    def test_text_summary_names_every_figure(self):
        out = self.run_cli("auto", "ScanAttack", self.lib, "--moves", "h8,i9", "--nodes", "3000")
        self.assertEqual(out.returncode, 0, out.stderr)
        names = [line.split()[0] for line in out.stdout.splitlines()]
        self.assertEqual(names, ["command", "positions", "solver_calls", "nodes", "attacker", "wins", "losses",
                                 "deleted_nodes", "result", "library_nodes", "seconds", "complete"])

    def test_results_count_positions_for_the_attacker_and_keep_the_names(self):
        corpus = os.path.join(SHARED, "corpus", "shuxingge_opening_guide.lib")
        if not os.path.exists(corpus):
            self.skipTest(corpus + " is absent")
        with open(corpus, "rb") as f, open(self.lib, "wb") as g:
            g.write(f.read())
        summary = self.auto("AttackMove", self.lib, "--moves", "h8 h9 h10 h11", "--nodes", "200000")
        self.assertEqual((summary["attacker"], summary["wins"], summary["losses"]), ("Black", 1, 0))
        self.assertEqual(summary["result"], "1 position proved won for Black, 0 lost")
        # The opening's name stays beside White's lose mark.
        self.assertEqual(dump_line(self.dump(self.lib), "h8 h9 h10 h11").split(" comment=")[0].strip(),
                         'h11 text="c预"')

    def test_a_save_that_fails_keeps_the_run_elsewhere(self):
        with open(self.lib, "rb") as f:
            before = f.read()
        os.mkdir(self.path("game.bak999"))  # the next backup cannot be written, so neither is the library
        out = self.run_cli("auto", "AttackMove", self.lib, "--json", "--moves", "h8 i9 i8 j9 g8 f8",
                           "--nodes", "200000")
        self.assertEqual(out.returncode, NOT_SAVED, out.stderr)
        summary = json.loads(out.stdout)
        self.assertGreaterEqual(summary["wins"], 1)
        kept = summary["saved_to"]
        self.assertEqual(os.path.dirname(kept), self.dir.name)
        self.assertRegex(os.path.basename(kept), r"^game\.unsaved-\d{8}-\d{6}\.lib$")
        self.assertIn("saved to " + kept, out.stderr)
        self.assertRegex(self.dump(kept), r'\n {10}f8 text="c"\n {12}h9 text="a"\n')
        with open(self.lib, "rb") as f:
            self.assertEqual(f.read(), before)

    def test_a_folder_that_takes_no_file_is_told_before_the_run(self):
        # A name at the file system's 255-byte limit leaves no room for a file
        # beside it, for root too; a read-only folder stops all but root.
        longest = self.path("g" * 251 + ".lib")
        with open(self.lib, "rb") as f, open(longest, "wb") as g:
            g.write(f.read())
        for lib, mode in [(longest, 0o755)] + ([(self.lib, 0o555)] if os.geteuid() != 0 else []):
            with self.subTest(mode=oct(mode)):
                os.chmod(self.dir.name, mode)
                try:
                    out = self.run_cli("auto", "SolveAttack", lib, "--moves", "h8")
                finally:
                    os.chmod(self.dir.name, 0o755)
                self.assertEqual(out.returncode, 2)
                self.assertIn("cannot make a file beside " + lib, out.stderr)
                self.assertEqual(out.stdout, "")

    def test_one_writer_at_a_time(self):
        holder = subprocess.Popen([sys.executable, "-c", HOLD_LOCK, os.path.realpath(self.lib) + ".lock"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            self.assertEqual(holder.stdout.readline(), "locked\n")
            for args in (["auto", "AttackMove", self.lib, "--moves", "h8"], ["edit", "mark", self.lib]):
                out = self.run_cli(*args)
                self.assertEqual(out.returncode, 2, args)
                self.assertEqual(out.stderr.strip(), f"gorvane-cli: {self.lib} is being changed by another "
                                                     f"Gorvane: pid {holder.pid}")
        finally:
            holder.kill()
            holder.wait()
            holder.stdout.close()
        # The holder's lock went with it; its file is taken over and removed.
        self.assertEqual(self.run_cli("edit", "mark", self.lib).returncode, 0)
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["game.bak000", "game.lib"])

    def test_bad_input_is_one_line_and_changes_nothing(self):
        with open(self.lib, "rb") as f:
            before = f.read()
        for name in ("notes.txt", "notes.lib"):
            with open(self.path(name), "w") as f:
                f.write("not a library")
        out_file = self.path("out.lib")
        for args in (["Attack", self.lib],
                     ["SolveAttack", self.path("absent.lib")],
                     ["SolveAttack", self.path("notes.txt")],
                     ["SolveAttack", self.path("notes.lib")],
                     ["SolveAttack", self.lib, "--moves", "h8 a1"],
                     ["SolveAttack", self.lib, "--moves", "h8 z99"],
                     ["ScanDefend", self.lib, "--shard", "2/2", "--out", out_file],
                     ["ScanDefend", self.lib, "--shard", "one/2", "--out", out_file],
                     ["ScanDefend", self.lib, "--shard", "0/2"],
                     ["ScanDefend", self.lib, "--shard", "0/2", "--out", self.lib, *SHARDABLE],
                     ["ScanDefend", self.lib, "--shard", "0/2", "--out", self.path("out.pos"), *SHARDABLE],
                     ["ScanDefend", self.lib, "--shard", "0/2", "--out", out_file],
                     ["DefendMove", self.lib, "--shard", "0/2", "--out", out_file, *SHARDABLE],
                     ["SolveAttack", self.lib, "--moves", "h8 i9 i8 j9 g8", "--shard", "0/2", "--out", out_file,
                      *SHARDABLE],
                     ["ScanDefend", self.lib, "--until", "10x"],
                     ["ScanDefend", self.lib, "--until", "0s"],
                     ["ScanDefend", self.lib, "--until", "1h30"],
                     ["ScanDefend", self.lib, "--max-depth", "0"],
                     ["ScanDefend", self.lib, "--max-nodes", "-5"],
                     ["ScanDefend", self.lib, "--moves", "h8 a1", "--dry-run"]):
            out = self.run_cli("auto", *args)
            self.assertNotEqual(out.returncode, 0, args)
            self.assertEqual(len(out.stderr.strip().splitlines()), 1, (args, out.stderr))
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["game.lib", "notes.lib", "notes.txt"])
        with open(self.lib, "rb") as f:
            self.assertEqual(f.read(), before)


class Bounds(Workspace):
    """A run stopped at a bound the user set is saved with its markers, and a
    later run with a larger bound goes on to the library one run with that
    bound gives."""

    RUN = ["ScanSolveDefend", "--moves", "h8 i9", "--nodes", "1000"]
    LARGER = ["--max-nodes", "800"]

    def bounded(self, lib, *bound):
        out = self.run_cli("auto", self.RUN[0], lib, "--json", *self.RUN[1:], *bound)
        self.assertEqual(out.returncode, AT_BOUND, out.stderr)
        summary = json.loads(out.stdout)
        self.assertFalse(summary["complete"])
        return summary

    def reference(self):
        reference = self.copy("reference.lib")
        summary = self.bounded(reference, *self.LARGER)
        self.assertEqual(summary["stopped_at"], "max-nodes")
        self.assertGreaterEqual(summary["library_nodes"], 800)
        with open(reference, "rb") as f:
            return f.read()

    def test_a_larger_bound_goes_on_to_one_run_with_it(self):
        expected = self.reference()
        for first, stopped_at in ((["--max-nodes", "300"], ("max-nodes",)),
                                  (["--max-depth", "6"], ("max-depth",)),
                                  # Whichever comes first.
                                  (["--until", "0.1s", *self.LARGER], ("until", "max-nodes"))):
            with self.subTest(first=first):
                lib = self.copy("bounded.lib")
                summary = self.bounded(lib, *first)
                self.assertIn(summary["stopped_at"], stopped_at)
                if first[0] == "--max-nodes":
                    self.assertGreaterEqual(summary["library_nodes"], 300)
                    self.assertLess(summary["library_nodes"], 800)
                self.assertEqual(self.bounded(lib, *self.LARGER)["stopped_at"], "max-nodes")
                with open(lib, "rb") as f:
                    self.assertEqual(f.read(), expected)

    def test_progress_is_one_json_line_a_second(self):
        out = self.run_cli("auto", "ScanSolveDefend", self.lib, "--json", "--json-progress", "--moves", "h8 i9",
                           "--nodes", "1000", "--until", "2.5s")
        self.assertEqual(out.returncode, AT_BOUND, out.stderr)
        lines = [json.loads(line) for line in out.stdout.splitlines()]
        progress, summary = lines[:-1], lines[-1]
        self.assertEqual(summary["stopped_at"], "until")
        self.assertIn(len(progress), (2, 3))
        for i, line in enumerate(progress):
            self.assertAlmostEqual(line["seconds"], i + 1, delta=0.5)
            self.assertLessEqual(line["children_done"], line["children_total"])
            self.assertGreater(line["library_nodes"], 0)
            self.assertIsNotNone(line["eta_seconds"])  # the time left at most
            self.assertLessEqual(line["eta_seconds"], 2.5 - line["seconds"] + 1e-6)
            self.assertLessEqual({"positions", "positions_per_second", "solver_calls", "nodes", "wins", "losses",
                                  "line"}, set(line))


class DryRun(Workspace):
    def plan(self, *args):
        listing = sorted(os.listdir(self.dir.name))
        stat = os.stat(self.lib)
        with open(self.lib, "rb") as f:
            before = f.read()
        out = self.run_cli("auto", *args, "--dry-run", "--json")
        self.assertEqual(out.returncode, 0, out.stderr)
        with open(self.lib, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(os.stat(self.lib).st_mtime_ns, stat.st_mtime_ns)
        self.assertEqual(sorted(os.listdir(self.dir.name)), listing)
        return json.loads(out.stdout)

    def test_the_plan_changes_nothing_and_names_the_first_visit(self):
        plan = self.plan("ScanDefend", self.lib, "--moves", "h8 i9")
        children = [path[-1] for path, _ in dump_nodes(self.dump(self.lib)) if path[:-1] == ["h8", "i9"]]
        self.assertEqual([c["move"] for c in plan["children"]], children)
        self.assertEqual((plan["walker"], plan["attacker"], plan["first_child_visit"]),
                         ("defender (scan)", "White", "h8 i9 " + children[0]))
        # After a run stopped at a bound, the plan goes on where the run stopped.
        out = self.run_cli("auto", "ScanDefend", self.lib, "--moves", "h8", "--nodes", "1000", "--max-nodes", "200")
        self.assertEqual(out.returncode, AT_BOUND, out.stderr)
        plan = self.plan("ScanDefend", self.lib, "--moves", "h8")
        states = [c["state"] for c in plan["children"]]
        self.assertEqual(states[0], "finished")
        first = plan["children"][states.index("to search")]["move"]
        self.assertEqual(plan["first_child_visit"], "h8 " + first)


class Resumption(Workspace):
    """A stopped run leaves markers from which the same command goes on to
    the library one uninterrupted run gives."""

    COMMAND = ["SolveAttack"]
    START = ["--moves", "h8", "--nodes", "20000"]

    def setUp(self):
        super().setUp()
        reference = self.copy("reference.lib")
        self.assertTrue(self.auto(*self.COMMAND, reference, *self.START)["complete"])
        self.expected = self.dump(reference)

    def start(self, lib):
        return subprocess.Popen(self.args("auto", *self.COMMAND, lib, "--json", *self.START, "--save-every", "0.001"),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def test_killed_runs_resume_to_the_same_library(self):
        seed = random.randrange(1 << 30)
        rng = random.Random(seed)
        lib = self.copy("killed.lib")
        for attempt in range(3):
            run = self.start(lib)
            self.wait_for_save(lib, run)
            time.sleep(rng.uniform(0, 0.3))
            run.kill()
            run.communicate()
            info = self.run_cli("lib", "info", lib, "--json")
            self.assertEqual(info.returncode, 0, (seed, attempt, info.stderr))
            self.assertGreater(json.loads(info.stdout)["nodes"], 0)
            # A kill that came after the last save finds the library finished:
            # another run would be a new one over a library that has grown.
            if self.dump(lib) == self.expected:
                break
        else:
            self.assertTrue(self.auto(*self.COMMAND, lib, *self.START)["complete"])
        self.assertEqual(self.dump(lib), self.expected, f"seed {seed}")

    def test_interrupt_saves_and_the_next_run_completes(self):
        for stop in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=stop.name):
                lib = self.copy(f"stopped-{stop.name}.lib")
                run = self.start(lib)
                self.wait_for_save(lib, run)
                run.send_signal(stop)
                out, err = run.communicate()
                self.assertEqual(run.returncode, INTERRUPTED, err)
                self.assertFalse(json.loads(out)["complete"])
                self.assertTrue(self.auto(*self.COMMAND, lib, *self.START)["complete"])
                self.assertEqual(self.dump(lib), self.expected)


class Shards(Workspace):
    """N shards, merged, then one ordinary run: the library of one unsharded run."""

    def sharded(self, command, moves, nodes, count):
        start = ["--moves", moves, "--nodes", nodes]
        name = command + moves.replace(" ", "")
        parts = [self.path(f"{name}-{i}.lib") for i in range(count)]
        library = self.dump(self.lib)
        for i, part in enumerate(parts):
            summary = self.auto(command, self.lib, *start, "--shard", f"{i}/{count}", "--out", part,
                                settings=SHARDABLE)
            self.assertTrue(summary["complete"])
            # The start node stays unsettled, as the library has it, and the
            # other shards' children stay bare.
            shard = self.dump(part)
            self.assertEqual(dump_line(shard, moves), dump_line(library, moves))
            # The library's children, then the defences the run added.
            children = [path[-1] for path, _ in dump_nodes(shard) if path[:-1] == moves.split()]
            for j, child in enumerate(children):
                if j % count != i:
                    bare = subtree(shard, f"{moves} {child}")
                    self.assertEqual(len(bare), 1, (part, child))
                    self.assertNotIn("text=", bare[0])
        merged = self.path(f"{name}-merged.lib")
        out = self.run_cli("lib", "merge", merged, *reversed(parts))
        self.assertEqual(out.returncode, 0, out.stderr)
        last = self.auto(command, merged, *start, settings=SHARDABLE)
        self.assertTrue(last["complete"])
        self.assertEqual(last["positions"], 1, "the last run searched a finished child again")
        return merged

    def test_merged_shards_settle_to_one_run(self):
        with open(self.lib, "rb") as f:
            before = f.read()
        for command, moves, nodes, count in (("ScanDefend", "h8", "1000", 2),
                                             ("ScanDefend", "h8 h9 i8 i9 j8", "3000", 2),
                                             # No children yet: the defences the run adds are split.
                                             ("ScanSolveDefend", "h8 i9 i8 j9 j8", "1000", 2),
                                             ("SolveAttack", "h8 i9", "3000", 3)):
            with self.subTest(command=command, moves=moves):
                single = self.copy(command + moves.replace(" ", "") + ".lib")
                self.assertTrue(self.auto(command, single, "--moves", moves, "--nodes", nodes,
                                          settings=SHARDABLE)["complete"])
                self.assertEqual(self.dump(self.sharded(command, moves, nodes, count)), self.dump(single))
        with open(self.lib, "rb") as f:
            self.assertEqual(f.read(), before, "a shard changed the library")

    def test_a_stopped_shard_resumes_from_its_own_file(self):
        shard = ["ScanDefend", self.lib, "--moves", "h8", "--nodes", "1000", "--shard", "0/2", "--out"]
        whole, stopped = self.path("whole.lib"), self.path("stopped.lib")
        self.auto(*shard, whole, settings=SHARDABLE)
        run = subprocess.Popen(self.args("auto", *shard, stopped, "--save-every", "0.001", settings=SHARDABLE),
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.wait_for_save(stopped, run)
        run.send_signal(signal.SIGINT)
        run.communicate()
        self.assertEqual(run.returncode, INTERRUPTED)
        self.assertTrue(self.auto(*shard, stopped, settings=SHARDABLE)["complete"])
        self.assertEqual(self.dump(stopped), self.dump(whole))

if __name__ == "__main__":
    unittest.main()
