#!/usr/bin/env python3
"""gorvane-cli end to end: output formats, errors, settings file choice.
Usage: cli_commands.py GORVANE_CLI"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1) if len(sys.argv) > 1 else "gorvane-cli"
DOUBLE_THREE = "f8 a1 g8 a3 h9 a5 h10 a7"  # h8 makes two open threes


def run(*args, env=None):
    return subprocess.run([CLI, *args], capture_output=True, text=True, env=env)


class Usage(unittest.TestCase):
    def test_no_arguments_prints_usage(self):
        out = run()
        self.assertEqual(out.returncode, 0)
        self.assertIn("forbidden", out.stdout)
        self.assertIn("classes", out.stdout)


class Forbidden(unittest.TestCase):
    def test_plain_json_and_single_square_agree(self):
        plain = run("forbidden", DOUBLE_THREE)
        self.assertEqual(plain.returncode, 0, plain.stderr)
        self.assertIn("h8 2", plain.stdout.splitlines())
        listed = json.loads(run("forbidden", DOUBLE_THREE, "--json").stdout)["forbidden"]
        self.assertIn({"square": "h8", "code": 2}, listed)
        self.assertEqual(len(listed), len(plain.stdout.splitlines()))
        self.assertEqual(run("forbidden", DOUBLE_THREE, "--at", "H8").stdout.strip(), "2")
        self.assertEqual(run("forbidden", DOUBLE_THREE, "--at", "f8").stdout.strip(), "0")

    def test_moves_may_be_split_joined_or_comma_separated(self):
        expected = run("forbidden", DOUBLE_THREE).stdout
        self.assertEqual(run("forbidden", *DOUBLE_THREE.split()).stdout, expected)
        self.assertEqual(run("forbidden", DOUBLE_THREE.replace(" ", "")).stdout, expected)
        self.assertEqual(run("forbidden", DOUBLE_THREE.upper().replace(" ", ",")).stdout, expected)

    def test_listed_in_index_order(self):
        # Overline squares on two rows: the upper row (lower index) comes first.
        game = "c3 a1 d3 a2 e3 a4 g3 a6 h3 a8 c13 a10 d13 a12 e13 a14 g13 o1 h13"
        listed = run("forbidden", game).stdout.split()
        self.assertEqual(listed[0::2], ["f13", "f3"])

    def test_bad_moves_are_errors_that_name_the_move(self):
        for moves, fragment in [("h8 h16", "h16"), ("h8 q3", "q3"), ("h8 i9 h8", "h8"), ("h8 i9 x", "x")]:
            out = run("forbidden", moves)
            self.assertNotEqual(out.returncode, 0, moves)
            self.assertIn(fragment, out.stderr)
            self.assertEqual(out.stdout, "")
        self.assertNotEqual(run("forbidden", "h8", "--at", "p1").returncode, 0)


class Classes(unittest.TestCase):
    def test_json_view_of_a_square(self):
        view = json.loads(run("classes", DOUBLE_THREE, "h8", "--json").stdout)
        self.assertEqual(view["square"], "h8")
        self.assertEqual(view["forbidden"], 2)
        self.assertEqual(sorted(view["black"]["classes"], reverse=True)[:2], [6, 6])
        self.assertEqual([e["class"] for e in view["black"]["summary"]][:2], [6, 6])
        self.assertEqual(len(view["white"]["classes"]), 4)

    def test_plain_view_and_errors(self):
        out = run("classes", DOUBLE_THREE, "h8")
        self.assertEqual(out.returncode, 0)
        self.assertIn("forbidden 2", out.stdout)
        self.assertNotEqual(run("classes").returncode, 0)
        self.assertNotEqual(run("classes", "h8", "z9").returncode, 0)


class Vcf(unittest.TestCase):
    def test_win_is_reported_as_pairs(self):
        answer = json.loads(run("vcf", "--black", "e8,f8,g8,i4,j10,k11", "--white", "d8,i5,i6,i7,a1,o15",
                                "--json").stdout)
        self.assertEqual(answer["result"], "win")
        self.assertEqual(answer["side"], "black")
        self.assertEqual(answer["line"], [["h8", "i8"], ["i9", None]])
        plain = run("vcf", "--black", "e8,f8,g8,i4,j10,k11", "--white", "d8,i5,i6,i7,a1,o15").stdout
        self.assertEqual(plain.splitlines(), ["win", "h8 i8", "i9"])

    def test_side_and_settings_overrides(self):
        game = "e8 d8 f8 i5 g8 i6 i4 i7 j10 a1 k11 o15"
        self.assertEqual(json.loads(run("vcf", game, "--side", "white", "--json").stdout)["result"], "none")
        answer = json.loads(run("vcf", game, "--set", "VCFSeriesPruneMethod=0", "--json").stdout)
        self.assertEqual(answer["result"], "win")
        for bad in (["--set", "NoSuchSetting=1"], ["--set", "MaxLevel"], ["--side", "red"], ["--depth", "-1"]):
            out = run("vcf", game, *bad)
            self.assertNotEqual(out.returncode, 0, bad)
            self.assertEqual(out.stdout, "")

    def test_none_only_when_the_search_ends(self):
        # Ten closed threes far apart: twenty fours and no VCF, told at once.
        dead = ("--black", "b14,c14,d14,i14,j14,k14,b11,c11,d11,i11,j11,k11,b8,c8,d8,i8,j8,k8,b5,c5,d5,i5,j5,k5,"
                "b2,c2,d2,i2,j2,k2", "--white", "a14,h14,a11,h11,a8,h8,a5,h5,a2,h2", "--side", "black", "--json")
        self.assertEqual(json.loads(run("vcf", *dead).stdout)["result"], "none")
        # Twelve closed threes whose lines meet along the edge: none can help another, told at once.
        tangled = ("--black", "b15,c15,d15,i15,j15,k15,b12,c12,d12,i12,j12,k12,b9,c9,d9,i9,j9,k9,b6,c6,d6,i6,j6,k6,"
                   "b3,c3,d3,i3,j3,k3,o2,o3,o4,o14,o13,o12", "--white", "a15,h15,a12,h12,a9,h9,a6,h6,a3,h3,o1,o15",
                   "--side", "black", "--json")
        self.assertEqual(json.loads(run("vcf", *tangled).stdout)["result"], "none")
        # A search cut short by time or nodes is "unknown": without prunes the first search walks millions of
        # nodes, and the search by groups needs more than one.
        plain = ("--set", "VCFSeriesPruneMethod=0", "--set", "VCFAttackRadius=15")
        for limit in (["--time-ms", "1", *plain], ["--set", "VCFSolveMilliseconds=1", *plain],
                      ["--set", "VCFConfirmNodes=1"]):
            self.assertEqual(json.loads(run("vcf", *tangled, *limit).stdout)["result"], "unknown", limit)

    def test_diagram_errors(self):
        for args in (["--black", "h8,h8"], ["--black", "h8", "--white", "h8"], ["--black", "h8,i8,j8,k8,l8"],
                     ["h8", "--black", "i9"], ["--black", "h8,z1"]):
            out = run("vcf", *args)
            self.assertNotEqual(out.returncode, 0, args)
            self.assertTrue(out.stderr.startswith("gorvane-cli: "), out.stderr)

    def test_threats_lists_the_side_to_move(self):
        listed = json.loads(run("threats", "--black", "h8,i8,j8", "--white", "a1,a2,a3", "--json").stdout)
        self.assertEqual(listed["side"], "black")
        squares = {(t["square"], t["direction"]): t["class"] for t in listed["threats"]}
        self.assertEqual(squares[("g8", 0)], 8)
        self.assertEqual(squares[("k8", 0)], 8)


class NumberRanges(unittest.TestCase):
    def test_out_of_range_numbers_are_one_line_naming_the_option_and_its_range(self):
        with tempfile.TemporaryDirectory() as work:
            lib = os.path.join(work, "g.lib")
            with open(lib, "wb") as f:
                f.write(b"")
            five = "h8 a1 i8 a2 j8 a3 k8 a4 l8"
            cases = [
                (["auto", "AttackMove", lib, "--nodes", "-1"], "--nodes: wants a whole number from 1 to"),
                (["auto", "AttackMove", lib, "--nodes", "18446744073709551616"], "--nodes"),
                (["auto", "AttackMove", lib, "--save-every", "nan"], "--save-every: wants a number from 0 to 10080"),
                (["bench", "--nodes", "-1"], "--nodes: wants a whole number from 1 to 1000000000000, not -1"),
                (["bench", "--time", "0"], "--time: wants a number from 0.001 to 3600"),
                (["solve", "h8", "--time", "inf"], "--time: wants a number from 0 to 86400, not inf"),
                (["solve", "h8", "--time", "1e300"], "--time: wants a number from 0 to 86400, not 1e300"),
                (["vcf", "h8", "--depth", "1.5"], "--depth: wants a whole number from 0 to"),
                (["find", "move-number", lib, "--number", "257"], "--number: wants a whole number from 0 to 256"),
                (["autoplay", "qq", "--games", "-1"], "--games: wants a whole number from 0 to 1000000"),
                (["--set", "MaxLevel=-5", "solve", "h8 i9 j10"], "--set MaxLevel=-5: MaxLevel wants a whole number "
                                                                 "from 8 to 9, not -5"),
                (["--set", "VC3SolveTime=999999999", "solve", "h8"], "from 1 to 3600"),
                (["--set", "MaxLevel", "lib", "info", lib], "--set MaxLevel: not a setting name and value"),
                (["--set", "CodePage", "lib", "dump", lib], "--set CodePage"),
                (["--set", "NoSuch=1", "code", "export", "numbers", "h8"], "no setting is named NoSuch"),
                (["solve", five], "the game is over: black has five"),
                (["test-best", five], "the game is over: black has five"),
                (["collect", "vc2-defend-moves", "a1 h8 a2 i8 a3 j8 a4 k8 b10 l8"], "the game is over: white has five"),
            ]
            for args, fragment in cases:
                out = run(*args)
                self.assertNotEqual(out.returncode, 0, args)
                self.assertEqual(out.stdout, "", args)
                self.assertEqual(len(out.stderr.splitlines()), 1, out.stderr)
                self.assertTrue(out.stderr.startswith("gorvane-cli: "), out.stderr)
                self.assertIn(fragment, out.stderr, args)


class SettingsFile(unittest.TestCase):
    def test_option_and_environment_choose_the_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "s.reg")
            with open(path, "w") as f:
                f.write('"MaxLevel"=dword:00000009\n"BoardTextDraw"="D"\n')
            values = json.loads(run("--settings", path, "settings", "--json").stdout)
            self.assertEqual(values["file"], path)
            self.assertEqual(values["values"]["MaxLevel"], "9")
            self.assertEqual(values["values"]["BoardTextDraw"], "D")
            env = dict(os.environ, GORVANE_SETTINGS=path)
            self.assertEqual(json.loads(run("settings", "--json", env=env).stdout)["values"]["MaxLevel"], "9")
            env = dict(os.environ, XDG_CONFIG_HOME=tmp)
            env.pop("GORVANE_SETTINGS", None)
            values = json.loads(run("settings", "--json", env=env).stdout)
            self.assertEqual(values["file"], os.path.join(tmp, "Gorvane", "settings.reg"))
            self.assertEqual(values["values"]["MaxLevel"], "8")

    def test_json_escapes_text_that_is_not_utf8_and_problems_go_to_stderr(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "s.reg")
            with open(path, "wb") as f:
                f.write(b'"CodePage"="GB\\\\\xff"\n'
                        b'"FontCoord"="-12,0,0,0,400,0,0,0,134,3,2,1,2,\xcb\xce\xcc\xe5"\n'
                        b'"FontEditBox"="-12,0,0,0,400,0,0,0,134,3,2,1,2,\\\\x\xc3\xa9"\n'
                        b'"MaxLevel"=dword:1x\n')
            out = run("--settings", path, "settings", "--json")
            self.assertEqual(out.returncode, 0, out.stderr)
            answer = json.loads(out.stdout)
            self.assertEqual(answer["values"]["CodePage"], "GB\\\\\\xFF")
            self.assertEqual(answer["values"]["FontCoord"], "-12,0,0,0,400,0,0,0,134,3,2,1,2,\\xCB\\xCE\\xCC\\xE5")
            self.assertEqual(answer["values"]["FontEditBox"], "-12,0,0,0,400,0,0,0,134,3,2,1,2,\\xé")
            self.assertEqual(answer["escaped"], ["FontCoord", "CodePage"])
            self.assertEqual(out.stderr.splitlines(),
                             [f"gorvane-cli: settings: {path}: 1 malformed or out-of-range value line(s) skipped"])


if __name__ == "__main__":
    unittest.main()
