#!/usr/bin/env python3
"""gorvane-cli find, edit and lib merge-folder end to end.
Usage: edit_cli.py GORVANE_CLI"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "gorvane-cli"

HEADER = b"\xffRenLib\xff\x03\x00" + b"\xff" * 10


def field(text):
    """A comment or board-text field: the bytes, a zero, and one more to make the length even."""
    data = text.encode()
    return data + b"\0" + (b"\0" if len(data) % 2 == 0 else b"")


def node_bytes(node, sibling_follows):
    name, attrs, children = node
    column, row = ord(name[0]) - ord("a") + 1, 16 - int(name[1:])
    text, comment = attrs.get("text", ""), attrs.get("comment", "")
    info = (0x80 if sibling_follows else 0) | (0 if children else 0x40) | (0x10 if attrs.get("mark") else 0)
    info |= (0x08 if comment else 0) | (0x01 if text else 0)
    out = bytes([(row - 1) * 16 + column, info])
    out += (b"\0\x01" if text else b"") + (field(comment) if comment else b"") + (field(text) if text else b"")
    for i, child in enumerate(children):
        out += node_bytes(child, i + 1 < len(children))
    return out


def library(root_child):
    """A .lib file of one tree below the root, written as (move, attributes, children)."""
    return HEADER + node_bytes(root_child, False)


def line(*moves, last=None):
    """A single line of nodes; the last one gets the attributes."""
    node = (moves[-1], last or {}, [])
    for move in reversed(moves[:-1]):
        node = (move, {}, [node])
    return node


FIVE = "h8 i9 j10 k11 l12"
GAME = library(("h8", {"comment": "Opening"}, [
    ("i9", {"mark": True, "text": "a"}, [
        ("j10", {}, [("k11", {}, [("l12", {"text": "e"}, [
            ("m13", {"text": "a"}, []), ("a1", {"text": "c"}, []), ("h8", {}, [])])])])]),
    ("g7", {}, [])]))
GAME_DUMP = """h8 comment="Opening"
  i9 [mark] text="a"
    j10
      k11
        l12 text="e"
          m13 text="a"
          a1 text="c"
          h8
  g7
"""


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True)


def edited(changes):
    """GAME_DUMP with some of its lines replaced (None: removed)."""
    out = []
    for text in GAME_DUMP.splitlines():
        text = changes.get(text, text)
        if text is not None:
            out.append(text)
    return "\n".join(out) + "\n"


class Files(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.lib = self.path("game.lib")
        self.write("game.lib", GAME)

    def tearDown(self):
        self.dir.cleanup()

    def path(self, *names):
        return os.path.join(self.dir.name, *names)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def dump(self, path):
        out = run("lib", "dump", path)
        self.assertEqual(out.returncode, 0, out.stderr)
        return out.stdout.decode()


class Find(Files):
    def test_found_lines_in_text_and_json(self):
        cases = [
            (["marks"], "find 1 marks\n1 h8 i9\n"),
            (["text", "--text", "Open", "--comment"], "find 1 comments\n1 h8\n"),
            (["text", "--text", "e"], "find 1 comments\n1 h8 i9 j10 k11\n"),  # at the parent of l12
            (["white-over-two"], "find 1 moves\n1 h8\n"),
            (["black-over-two"], "find 0 moves\n"),
            (["move-number", "--number", "2"], "find 2 moves\n1 h8 i9\n2 h8 g7\n"),
            (["move-number", "--at", "h8 g7"], "find 1 moves\n1 h8 g7\n"),
            (["no-board-text", "--at", "h8,i9,j10"], "find 2 moves\n1 h8 i9 j10\n2 h8 i9 j10 k11 l12\n"),
        ]
        for args, expected in cases:
            out = run("find", args[0], self.lib, *args[1:])
            self.assertEqual(out.returncode, 0, out.stderr)
            self.assertEqual(out.stdout.decode(), expected, args)
        out = run("find", "move-number", self.lib, "--json")
        self.assertEqual(json.loads(out.stdout), {"message": "find 4 moves", "found": [
            FIVE.split() + ["m13"], FIVE.split() + ["a1"], FIVE.split() + ["h8"], ["h8", "g7"]]})

    def test_found_positions_saved_in_one_file_or_one_per_branch(self):
        found = self.path("found.lib")
        os.mkdir(self.path("branches"))
        out = run("find", "move-number", self.lib, "--number", "2", "--save", found,
                  "--branches", self.path("branches"))
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(self.dump(found), GAME_DUMP)
        self.assertEqual(sorted(os.listdir(self.path("branches"))), ["10001.lib", "10002.lib"])
        self.assertEqual(self.dump(self.path("branches", "10002.lib")), 'h8 comment="Opening"\n  g7\n')

    def test_bad_input_is_one_line_and_no_file(self):
        self.write("notes.htm", b"<p>")
        for args in (["marks", self.lib, "--at", "a1"],
                     ["marks", self.lib, "--at", "h8 zz"],
                     ["marks", self.path("notes.htm")],
                     ["marks", self.path("absent.lib")],
                     ["marks", self.lib, "--save", self.path("found.txt")]):
            out = run("find", *args)
            self.assertNotEqual(out.returncode, 0, args)
            self.assertEqual(len(out.stderr.decode().strip().splitlines()), 1, args)
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["game.lib", "notes.htm"])


class Edit(Files):
    def test_each_edit_on_a_small_library(self):
        cases = [
            ("delete-illegal-moves", [], FIVE, edited({"          h8": None})),
            ("delete-far-moves", [], FIVE, edited({'          a1 text="c"': None})),
            ("delete-lost-branches", [], FIVE, edited({'          a1 text="c"': None})),
            ("delete-all-unmarked-moves", [], "h8 i9", 'h8 comment="Opening"\n  i9 [mark] text="a"\n  g7\n'),
            ("delete-all-board-texts", [], "h8 i9", edited({
                '  i9 [mark] text="a"': "  i9 [mark]", '        l12 text="e"': "        l12",
                '          m13 text="a"': "          m13", '          a1 text="c"': "          a1"})),
            ("delete-comment", [], "h8", edited({'h8 comment="Opening"': "h8"})),
            ("mark", [], "h8 g7", edited({"  g7": "  g7 [mark]"})),
            ("add-board-text", ["x", "y"], FIVE, edited({
                '        l12 text="e"': '        l12 text="x"', '          m13 text="a"': '          m13 text="y"',
                '          a1 text="c"': '          a1 text="y"', "          h8": '          h8 text="y"'})),
            ("replace-board-text", ["a", "b"], "", edited({
                '  i9 [mark] text="a"': '  i9 [mark] text="b"', '          m13 text="a"': '          m13 text="b"'})),
            ("replace-board-text", ["a"], "", edited({
                '  i9 [mark] text="a"': "  i9 [mark]", '          m13 text="a"': "          m13"})),
            ("swap", ["2", "4"], FIVE,
             GAME_DUMP.replace("  i9 [mark]", "  k11 [mark]").replace("      k11", "      i9")),
            ("insert", ["a15"], "h8", 'h8 comment="Opening"\n  a15\n' +
             "".join("  " + text + "\n" for text in GAME_DUMP.splitlines()[1:])),
        ]
        for op, values, at, expected in cases:
            self.write("game.lib", GAME)
            out = run("edit", op, self.lib, *values, "--at", at)
            self.assertEqual(out.returncode, 0, (op, out.stderr))
            self.assertEqual(self.dump(self.lib), expected, op)
            self.assertEqual(self.read("game.bak000"), GAME, op)  # the file as it was
            os.remove(self.path("game.bak000"))

    def test_later_runs_keep_the_original_in_the_first_backup(self):
        results = []
        for _ in range(2):
            out = run("edit", "mark", self.lib, "--at", "h8")
            self.assertEqual(out.returncode, 0, out.stderr)
            results.append(self.read("game.lib"))
        self.assertEqual(self.read("game.bak000"), GAME)
        self.assertEqual(self.read("game.bak001"), results[0])
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["game.bak000", "game.bak001", "game.lib"])

    def test_what_is_not_a_library_is_refused_and_never_changed(self):
        files = {"picture.lib": b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0",
                 "empty.lib": b"", "notes.lib": b"Opening notes: h8 i9 j10\n"}
        for name, data in files.items():
            self.write(name, data)
        for name, data in files.items():
            for args in (["edit", "mark", self.path(name)], ["auto", "AttackMove", self.path(name)],
                         ["lib", "info", self.path(name)]):
                out = run(*args)
                self.assertEqual(out.returncode, 2, args)
                self.assertIn(name + ": not a RenLib library", out.stderr.decode())
                self.assertEqual(self.read(name), data)
        self.assertEqual(sorted(os.listdir(self.dir.name)), sorted(["game.lib", *files]))

    def test_force_reads_a_library_without_its_header(self):
        self.write("bare.lib", GAME[len(HEADER):])
        self.assertEqual(run("edit", "mark", self.path("bare.lib"), "--at", "h8 g7").returncode, 2)
        out = run("edit", "mark", self.path("bare.lib"), "--at", "h8 g7", "--force")
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(self.dump(self.path("bare.lib")), edited({"  g7": "  g7 [mark]"}))
        self.assertEqual(self.read("bare.bak000"), GAME[len(HEADER):])

    def test_slim_merges_a_transposed_copy(self):
        self.write("game.lib", library(("h8", {}, [
            line("i9", "j10", "k11", last={"text": "a"}),
            line("k11", "j10", "i9", "l12")])))
        out = run("edit", "slim", self.lib, "--at", "h8 i9 j10 k11")
        self.assertEqual(out.stdout.decode(), "copies merged: 1\n")
        self.assertEqual(self.dump(self.lib), 'h8\n  i9\n    j10\n      k11 text="a"\n        l12\n'
                                              "  k11\n    j10\n      i9\n")

    def test_refused_edits_change_nothing(self):
        cases = [
            ("swap", ["2", "3"], FIVE),     # different colours
            ("swap", ["2", "7"], FIVE),     # past the line
            ("swap", ["x", "2"], FIVE),
            ("swap", ["1", "3"], "h8 i9 j10"),  # a library must start on the centre: not saved
            ("insert", ["h8"], "h8"),       # taken on the line
            ("insert", ["i9"], "h8"),       # already the continuation
            ("insert", ["p1"], "h8"),
            ("add-board-text", ["\u4e2d", "c"], "h8"),  # not one byte in the library's code page
            ("add-board-text", ["a"], "h8"),
            ("replace-board-text", ["", "b"], "h8"),
            ("delete-comment", ["extra"], "h8"),
            ("mark", [], "a1"),
        ]
        for op, values, at in cases:
            out = run("edit", op, self.lib, *values, "--at", at)
            self.assertNotEqual(out.returncode, 0, (op, values))
            self.assertEqual(len(out.stderr.decode().strip().splitlines()), 1, (op, values, out.stderr))
        self.assertEqual(os.listdir(self.dir.name), ["game.lib"])
        self.assertEqual(self.read("game.lib"), GAME)

    def test_a_swap_that_would_duplicate_a_move_is_refused(self):
        self.write("game.lib", library(("h8", {}, [line("i9", "j10", "k11"), ("k11", {}, [])])))
        out = run("edit", "swap", self.lib, "2", "4", "--at", "h8 i9 j10 k11")
        self.assertEqual(out.returncode, 2)
        self.assertIn("same move", out.stderr.decode())

    def test_an_edit_that_changes_nothing_writes_nothing(self):
        out = run("edit", "delete-comment", self.lib, "--at", "h8 g7")
        self.assertEqual((out.returncode, out.stdout.decode()), (0, "cleared: 0\n"))
        self.assertEqual(os.listdir(self.dir.name), ["game.lib"])


class MergeFolder(Files):
    def test_files_merge_in_name_order_and_others_are_passed_over(self):
        folder = self.path("in")
        os.makedirs(os.path.join(folder, "sub.lib"))
        with open(os.path.join(folder, "b.lib"), "wb") as f:
            f.write(library(line("h8", "i9", "j10")))
        with open(os.path.join(folder, "a.lib"), "wb") as f:
            f.write(library(line("h8", "i9", last={"comment": "from a"})))
        with open(os.path.join(folder, "notes.htm"), "wb") as f:
            f.write(b"<p>")
        out = run("lib", "merge-folder", self.path("out.lib"), folder)
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(self.dump(self.path("out.lib")), 'h8\n  i9 comment="from a"\n    j10\n')

    def test_a_folder_that_cannot_be_listed_or_holds_nothing_is_an_error(self):
        os.mkdir(self.path("empty"))
        for folder in (self.path("absent"), self.path("empty"), self.lib):
            out = run("lib", "merge-folder", self.path("out.lib"), folder)
            self.assertNotEqual(out.returncode, 0, folder)
            self.assertEqual(len(out.stderr.decode().strip().splitlines()), 1, folder)
        self.assertFalse(os.path.exists(self.path("out.lib")))


if __name__ == "__main__":
    unittest.main()
