#!/usr/bin/env python3
"""gorvane from the command line: the menu commands it lists, in Chinese and in
English, the start without a display, and the desktop install.
Usage: workbench_cli.py GORVANE SHARED_DIR BUILD_DIR [unittest names]"""
import gzip
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.dom.minidom

GORVANE, SHARED, BUILD = sys.argv[1:4]
del sys.argv[1:4]
LIBRARY = os.path.join(SHARED, "corpus", "emil_lib_documented.lib")
GAME_MENU = "游戏"  # the game-client menu: off the menu bar, reachable by its keys
HAN = re.compile(r"[\u4e00-\u9fff]")
SETTINGS_HEAD = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Gorvane\\July 30, 2006]\n"


def environment(language, settings, **changes):
    env = dict(os.environ, GORVANE_SETTINGS=settings, LANGUAGE=language, LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    env.pop("LC_ALL", None)
    env.pop("LC_MESSAGES", None)
    env.update(changes)
    return env


class Listing(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.settings = os.path.join(self.dir.name, "settings.reg")

    def tearDown(self):
        self.dir.cleanup()

    def commands(self, language, *args):
        out = subprocess.run([GORVANE, "--list-commands", "--json", *args], capture_output=True, text=True,
                             env=environment(language, self.settings), timeout=60)
        self.assertEqual(out.returncode, 0, out.stderr)
        return {command["id"]: command for command in json.loads(out.stdout)}

    def set_language(self, value):
        with open(self.settings, "w", encoding="utf-8") as f:
            f.write(SETTINGS_HEAD + f'"Language"="{value}"\n')


class CommandsWithALibraryOpen(Listing):
    def test_every_command_is_enabled(self):
        if not os.path.exists(LIBRARY):
            self.skipTest(f"{LIBRARY} is missing")
        commands = self.commands("zh_CN", LIBRARY)
        disabled = [f"{c['id']} {c['menu']}/{c['submenu']}/{c['text']}".replace("//", "/")
                    for c in commands.values() if not c["enabled"]]
        if disabled:
            self.fail(f"{len(disabled)} commands disabled:\n" + "\n".join(disabled))
        game = {c["id"]: c["keys"] for c in commands.values() if c["menu"] == GAME_MENU}
        self.assertEqual(len(game), 25)
        for command_id, keys in [(33050, ["Alt+Q"]), (33056, ["Alt+W"]), (33077, ["Alt+O"]), (33078, ["Alt+P"]),
                                 (33087, ["Alt+B"]), (33088, ["Alt+N"])]:
            self.assertEqual(game[command_id], keys)


class Languages(Listing):
    def test_the_locale_chooses_and_the_setting_overrides_it(self):
        for locale, setting, new_file in [("zh_CN", "", "新建文件"), ("zh_TW:en", "", "新建文件"),
                                          ("en_GB", "", "New File"), ("de_DE", "", "New File"),
                                          ("zh_CN", "en", "New File"), ("en_US", "zh", "新建文件"),
                                          ("zh_CN", "klingon", "新建文件")]:
            with self.subTest(locale=locale, setting=setting):
                self.set_language(setting)
                self.assertEqual(self.commands(locale)[32777]["text"], new_file)

    def test_english_texts_are_the_given_labels_and_cover_every_menu(self):
        commands = self.commands("en")
        for command_id, menu, submenu, text, keys in [
                (32777, "File", "", "New File", ["Ctrl+N"]),
                (32973, "Compute", "", "StopAll", ["Ctrl+T"]),
                (32907, "Tools", "AutoAddMove", "AttackMove", []),
                (33125, "Tools", "AutoAddMove", "ScanDefend", ["F3"]),
                (32939, "Tools", "", "Trim", []),
                (32895, "Tools", "Slim", "All", []),
                (20002, "Moves", "", "Up", ["Ctrl+Up", "Alt+E"]),
                (33154, "Settings", "Board", "Coordinates", []),
                (104, "Help", "", "About", ["Alt+?"])]:
            with self.subTest(command_id=command_id):
                self.assertEqual(commands[command_id],
                                 {"id": command_id, "menu": menu, "submenu": submenu, "text": text, "keys": keys,
                                  "enabled": commands[command_id]["enabled"]})
        untranslated = [c for c in commands.values() if HAN.search(c["menu"] + c["submenu"] + c["text"])]
        self.assertEqual(untranslated, [])

    def test_plain_lines_match_the_json(self):
        out = subprocess.run([GORVANE, "--list-commands"], capture_output=True, text=True,
                             env=environment("en", self.settings), timeout=60)
        self.assertEqual(out.returncode, 0, out.stderr)
        lines = out.stdout.splitlines()
        self.assertEqual(len(lines), len(self.commands("en")))
        self.assertIn("33124\tTools/AutoAddMove\tScanAttack\tCtrl+F2\tenabled", lines)

    def test_json_alone_is_a_usage_error(self):
        out = subprocess.run([GORVANE, "--json"], capture_output=True, text=True,
                             env=environment("en", self.settings), timeout=60)
        self.assertEqual(out.returncode, 1)
        self.assertIn("--json goes with --list-commands", out.stderr)


class NoDisplay(unittest.TestCase):
    def test_the_window_without_a_display_ends_with_one_line(self):
        base = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        with tempfile.TemporaryDirectory() as runtime:
            for name, changes in [("none", {}),
                                  ("unreachable X server", {"DISPLAY": ":4711"}),
                                  ("malformed DISPLAY", {"DISPLAY": "nonsense"}),
                                  ("no Wayland socket", {"WAYLAND_DISPLAY": "wayland-4711", "XDG_RUNTIME_DIR": runtime})]:
                with self.subTest(name):
                    env = dict(base, GORVANE_SETTINGS=os.path.join(runtime, "settings.reg"), **changes)
                    out = subprocess.run([GORVANE], capture_output=True, text=True, env=env, timeout=60)
                    self.assertEqual(out.returncode, 2, out.stderr)
                    self.assertEqual(len(out.stderr.splitlines()), 1, out.stderr)
                    self.assertIn("display", out.stderr)
                    self.assertIn("gorvane --screenshot and gorvane-cli work without one", out.stderr)


    def test_a_reachable_x_server_opens_the_window(self):
        if subprocess.run(["sh", "-c", "command -v Xvfb"], capture_output=True).returncode != 0:
            self.skipTest("no Xvfb")
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", "800x600x24"],
                                  pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        try:
            with os.fdopen(read) as displayfd:
                display = ":" + displayfd.readline().strip()
            with tempfile.TemporaryDirectory() as home:
                env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                window = subprocess.Popen([GORVANE], env=dict(env, DISPLAY=display, HOME=home,
                                                              GORVANE_SETTINGS=os.path.join(home, "settings.reg")),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                try:
                    _, error = window.communicate(timeout=3)
                    self.fail(f"the window ended with status {window.returncode}: {error}")
                except subprocess.TimeoutExpired:
                    window.terminate()
                    window.communicate(timeout=30)
        finally:
            server.terminate()
            server.wait(timeout=30)


class Install(unittest.TestCase):
    def test_install_puts_the_programs_and_the_desktop_files_in_place(self):
        with tempfile.TemporaryDirectory() as root:
            out = subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"], capture_output=True, text=True,
                                 env=dict(os.environ, DESTDIR=root), timeout=300)
            self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
            usr = os.path.join(root, "usr")
            for program in ("bin/gorvane", "bin/gorvane-cli"):
                self.assertTrue(os.access(os.path.join(usr, program), os.X_OK), program)
            with open(os.path.join(usr, "share/applications/gorvane.desktop"), encoding="utf-8") as f:
                entry = f.read().splitlines()
            for line in ("[Desktop Entry]", "Exec=gorvane %f", "Icon=gorvane", "MimeType=application/x-renlib;"):
                self.assertIn(line, entry)
            xml.dom.minidom.parse(os.path.join(usr, "share/icons/hicolor/scalable/apps/gorvane.svg"))
            mime = os.path.join(usr, "share/mime")
            xml.dom.minidom.parse(os.path.join(mime, "packages/gorvane.xml"))
            # The MIME database's own tool reads the type as the desktop will.
            if subprocess.run(["sh", "-c", "command -v update-mime-database"], capture_output=True).returncode == 0:
                subprocess.run(["update-mime-database", mime], check=True, capture_output=True)
                with open(os.path.join(mime, "globs2"), encoding="utf-8") as f:
                    self.assertIn("application/x-renlib:*.lib", f.read())
            # The manual pages read, and the package's documentation is in place.
            for page, name in (("gorvane.1.gz", "gorvane"), ("gorvane-cli.1.gz", "gorvane-cli")):
                path = os.path.join(usr, "share/man/man1", page)
                with gzip.open(path, "rt", encoding="utf-8") as f:
                    self.assertIn(".SH NAME", f.read())
                if subprocess.run(["sh", "-c", "command -v man"], capture_output=True).returncode == 0:
                    out = subprocess.run(["man", "-l", path], capture_output=True, text=True, timeout=60,
                                         env=dict(os.environ, MANPAGER="cat", MANWIDTH="80"))
                    self.assertEqual(out.returncode, 0, out.stderr)
                    self.assertIn(name, out.stdout)
            doc = os.path.join(usr, "share/doc/gorvane")
            with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
                self.assertIn("License: GPL-3+", f.read())
            with gzip.open(os.path.join(doc, "changelog.gz"), "rt", encoding="utf-8") as f:
                self.assertTrue(f.readline().startswith("gorvane ("))


if __name__ == "__main__":
    unittest.main()
