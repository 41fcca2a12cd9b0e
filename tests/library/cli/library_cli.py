#!/usr/bin/env python3
"""gorvane-cli lib and code end to end: info, dump, convert, merge, forum codes, errors.
Usage: library_cli.py GORVANE_CLI SHARED_DIR"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "gorvane-cli"
SHARED = sys.argv.pop(1) if len(sys.argv) > 1 else "../shared"
CORPUS = os.path.join(SHARED, "corpus")

HEADER = b"\xffRenLib\xff\x03\x00" + b"\xff" * 10
# h8 (comment "Opening") with children i9 (text "a", marked) and g7; i9 has j10.
LIBRARY = HEADER + b"\x78\x08Opening\x00" + b"\x69\x91\x00\x01a\x00" + b"\x5a\x40" + b"\x87\x40"


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True)


class LibCommands(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.lib = self.path("game.lib")
        with open(self.lib, "wb") as f:
            f.write(LIBRARY)

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def test_info_counts_the_tree(self):
        out = run("lib", "info", self.lib, "--json")
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(json.loads(out.stdout), {"nodes": 4, "leaves": 2, "deepest": 3, "comments": 1,
                                                  "board_texts": 1, "marks": 1, "starts": 0})

    def test_dump_is_stable_text(self):
        out = run("lib", "dump", self.lib)
        self.assertEqual(out.stdout.decode(),
                         'h8 comment="Opening"\n  i9 [mark] text="a"\n    j10\n  g7\n')

    def test_convert_round_trips_and_writes_pos(self):
        copy = self.path("copy.lib")
        self.assertEqual(run("lib", "convert", self.lib, copy).returncode, 0)
        with open(copy, "rb") as f:
            self.assertEqual(f.read(), LIBRARY)
        pos = self.path("line.pos")
        self.assertEqual(run("lib", "convert", self.lib, pos).returncode, 0)
        with open(pos, "rb") as f:
            self.assertEqual(f.read(), bytes([3, 7 * 15 + 7, 6 * 15 + 8, 5 * 15 + 9]))

    def test_convert_to_pos_stops_where_the_line_repeats_a_square(self):
        # h8 i9 h8 g7, and a line of 2,000 moves between h8 and i9.
        for nodes, kept in [(b"\x78\x00\x69\x00\x78\x00\x5a\x40", 2),
                            (b"\x78\x00\x69\x00" * 1000 + b"\x78\x40", 2)]:
            lib, pos = self.path("repeats.lib"), self.path("repeats.pos")
            with open(lib, "wb") as f:
                f.write(HEADER + nodes)
            out = run("lib", "convert", lib, pos)
            self.assertEqual(out.returncode, 0, out.stderr)
            self.assertIn(b"again at move 3", out.stderr)
            with open(pos, "rb") as f:
                self.assertEqual(f.read(), bytes([kept, 7 * 15 + 7, 6 * 15 + 8]))
            info = run("lib", "info", pos, "--json")
            self.assertEqual(info.returncode, 0, info.stderr)

    def test_merge_of_a_file_into_itself_adds_nothing(self):
        merged = self.path("merged.lib")
        self.assertEqual(run("lib", "merge", merged, self.lib, self.lib).returncode, 0)
        with open(merged, "rb") as f:
            self.assertEqual(f.read(), LIBRARY)

    def test_errors_print_one_line_and_write_nothing(self):
        with open(self.path("notes.htm"), "w") as f:
            f.write("<p>")
        out_file = self.path("out.lib")
        for args in (["lib", "info", self.path("absent.lib")],
                     ["lib", "convert", self.path("notes.htm"), out_file],
                     ["lib", "convert", self.lib, self.path("out.htm")],
                     ["lib", "merge", out_file, self.lib, self.path("absent.lib")],
                     ["code", "import", "renju2002", "zz", "-o", out_file],
                     ["code", "export", "rena-ubb", "--lib", self.lib, "h8", "a1"]):
            out = run(*args)
            self.assertNotEqual(out.returncode, 0, args)
            self.assertEqual(len(out.stderr.decode().strip().splitlines()), 1, args)
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["game.lib", "notes.htm"])

    def test_corpus_files_convert(self):
        if not os.path.isdir(CORPUS):
            self.skipTest("no shared corpus")
        for name in sorted(os.listdir(CORPUS)):
            if name.endswith((".lib", ".sgf")):
                out = run("lib", "convert", os.path.join(CORPUS, name), self.path("out.lib"))
                self.assertEqual(out.returncode, 0, (name, out.stderr))


class TextInCodePages(unittest.TestCase):
    """lib dump reads a library's text in one code page, checked against Python's own codecs."""

    QUOTED = re.compile(r'(text|comment)="((?:[^"\\]|\\x[0-9a-f]{2})*)"')

    @staticmethod
    def shown(text):
        return "".join(c if " " <= c != "\x7f" and c not in '"\\' else "\\x%02x" % ord(c) for c in text)

    def expected(self, raw_dump, codec):
        def decode(match):
            data = re.sub(r"\\x([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), match.group(2))
            return '%s="%s"' % (match.group(1), self.shown(data.encode("latin-1").decode(codec, "replace")))
        return self.QUOTED.sub(decode, raw_dump)

    def test_a_gbk_library_reads_as_gb18030_throughout(self):
        for name in ("shuxingge_opening_guide.lib", "shuxingge_opening_guide_2025-06-05.lib"):
            lib = os.path.join(CORPUS, name)
            if not os.path.exists(lib):
                self.skipTest("no corpus")
            raw = run("lib", "dump", "--raw", lib)
            self.assertEqual(raw.returncode, 0, raw.stderr)
            dump = run("lib", "dump", lib)
            self.assertEqual(dump.returncode, 0, dump.stderr)
            self.assertEqual(dump.stdout.decode("utf-8"), self.expected(raw.stdout.decode("ascii"), "gb18030"), name)

    def test_code_page_named_outright(self):
        with tempfile.TemporaryDirectory() as d:
            lib = os.path.join(d, "fr.lib")
            with open(lib, "wb") as f:
                f.write(HEADER + b"\x78\x48Fen\xeatre\x00")
            self.assertEqual(run("lib", "dump", "--code-page", "WINDOWS-1252", lib).stdout.decode(),
                             'h8 comment="Fen\u00eatre"\n')
            self.assertEqual(run("lib", "dump", "--raw", lib).stdout.decode(), 'h8 comment="Fen\\xeatre"\n')
            bad = run("lib", "dump", "--code-page", "NO-SUCH", lib)
            self.assertEqual(bad.returncode, 2)
            self.assertIn(b"unknown code page", bad.stderr)


    def test_merge_writes_every_file_in_the_first_ones_code_page(self):
        with tempfile.TemporaryDirectory() as d:
            gbk, utf8, out = (os.path.join(d, n) for n in ("gbk.lib", "utf8.lib", "out.lib"))
            with open(gbk, "wb") as f:
                f.write(HEADER + b"\x78\x48" + "棋谱".encode("gbk") + b"\x00\x00")
            with open(utf8, "wb") as f:
                f.write(HEADER + b"\x78\x00" + b"\x68\x48" + "直".encode("utf-8") + b"\x00\x00")
            merged = run("--settings", os.path.join(d, "none.reg"), "lib", "merge", out, gbk, utf8)
            self.assertEqual(merged.returncode, 0, merged.stderr)
            self.assertEqual(run("lib", "dump", "--raw", out).stdout.decode(),
                             'h8 comment="\\xc6\\xe5\\xc6\\xd7"\n  h9 comment="\\xd6\\xb1"\n')


class CodeCommands(unittest.TestCase):
    def test_exports(self):
        cases = [
            ("renlib-ubb", ["h8", "i9"], "[lib]h8 i9 [/lib]\r\n"),
            ("renju2002", ["h8", "i9"], "8897\n"),
            ("renju2002", [], "\n"),
            ("numbers", ["h8"], '{{""}, {}, {136}}\n'),
            ("numbers", ["h8", "i9", "j10"], '{{""}, {136, 121}, {106}}\n'),
            ("rena-ubb", ["h8", "i9"], "[rena]78006940[/rena]\r\n"),
        ]
        for kind, moves, expected in cases:
            out = run("code", "export", kind, *moves)
            self.assertEqual(out.returncode, 0, out.stderr)
            self.assertEqual(out.stdout.decode(), expected, kind)

    def test_rena_export_carries_the_library_subtree(self):
        with tempfile.TemporaryDirectory() as d:
            lib = os.path.join(d, "game.lib")
            with open(lib, "wb") as f:
                f.write(LIBRARY)
            out = run("code", "export", "rena-ubb", "--lib", lib, "h8")
            self.assertEqual(out.stdout.decode(),
                             "[rena]780c" + "4f70656e696e67" + "00" + "696100" + "04696100" + "00"
                             + "6980" + "5a40" + "8740[/rena]\r\n")
            applet = run("code", "export", "rena-applet", "--bgcolor", "102030", "--update", "h8").stdout.decode()
            self.assertTrue(applet.startswith("<APPLET height=354 hspace=3 width=330 align=center code=Rena.class>\r\n"
                                              '<param name="bgcolor" value="102030">\r\n'
                                              '<param name="update" value="t">\r\n'))
            self.assertTrue(applet.endswith('<param name="data" value="7840">\r\n</APPLET><br>  '))

    def test_imports(self):
        with tempfile.TemporaryDirectory() as d:
            lib = os.path.join(d, "game.lib")
            for kind, text in (("renju2002", "8897a6"), ("numbers", "136,121,106"), ("rena", "780069005a40")):
                out = run("code", "import", kind, text, "-o", lib)
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertEqual(run("lib", "dump", lib).stdout.decode(), "h8\n  i9\n    j10\n", kind)


if __name__ == "__main__":
    unittest.main()
