"""Gives each program a wrong command line or a wrong folder and reads what it says: one line, which names what is
wrong, and the exit code 2 for a misused option or argument, 1 for a run that could not go on.

Usage: programs_test.py BUILD_DIR"""
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
CONTENT = BUILD / "content"
PATIENCE_SECONDS = 300
MISUSED, FAILED = 2, 1


class Programs(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        self.environment["XDG_DATA_HOME"] = str(self.folder / "data")

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return str(path)

    def refused(self, program, *arguments, code=MISUSED):
        """Runs the program, and returns the one line that it told, after checking the exit code."""
        run = subprocess.run([BUILD / program, *arguments], env=self.environment, capture_output=True, text=True,
                             timeout=PATIENCE_SECONDS, cwd=self.folder)
        self.assertEqual(run.returncode, code, run.stderr)
        self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
        self.assertNotRegex(run.stderr, r"\d{40}", "a bound in words, not the largest number a type holds")
        return run.stderr

    def assertSays(self, told, *words):
        for word in words:
            self.assertIn(word, told)

    def test_an_option_error_ends_with_2(self):
        script = self.write("play.drive", "wait 1\n")
        empty = self.folder / "empty"
        empty.mkdir()
        source = str(Path(self.write("source/settings.json", "{}")).parent)
        file = self.write("a-file", "")
        cases = [
            (["bowshot", "--scene", ""], ["--scene", "empty name"]),
            (["bowshot", "--scene="], ["--scene", "empty name"]),
            (["drive", "--data-dir=", script], ["--data-dir", "empty path"]),
            (["drive", "--seed=", script], ["--seed", "whole number"]),
            (["look", "--size", "0x0", "Models/Any"], ["--size", "0"]),
            (["look", "--fov", "0", "Models/Any"], ["--fov", "degrees above 0"]),
            (["look", "--fov", "180", "Models/Any"], ["--fov", "below 180"]),
            (["look", "--content", str(self.folder / "missing"), "Models/Any"], ["--content", "no folder"]),
            (["look", "--content", str(empty), "Models/Any"], ["--content", "holds no packed content"]),
            (["look", "--turn"], ["--turn"]),
            (["look", "--quality", "-1", "Models/Any"], ["--quality", "from 0 to 3, not -1"]),
            (["look", "--quality", "99", "Models/Any"], ["--quality", "from 0 to 3, not 99"]),
            (["look", "--seconds", "-1", "Models/Any"], ["--seconds", "0 or more, not -1"]),
            (["look", "--zoom", "0", "Models/Any"], ["--zoom", "above 0, not 0"]),
            (["look", "--quality=", "Models/Any"], ["--quality", "empty value"]),
            (["look", "--seconds=", "Models/Any"], ["--seconds", "empty value"]),
            (["look", "--turn=", "Models/Any"], ["--turn", "empty value"]),
            (["look", "--yaw=", "Models/Any"], ["--yaw", "empty value"]),
            (["previews", "--content", str(empty), "--output", str(self.folder / "clips")],
             ["--content", "holds no packed content"]),
            (["previews", "--content", str(CONTENT)], ["--content and --output"]),
            (["previews", "--jobs", "-2", "--content", str(CONTENT), "--output", str(self.folder / "clips")],
             ["--jobs"]),
            (["previews", "--jobs", "-1", "--content", str(CONTENT), "--output", str(self.folder / "clips")],
             ["--jobs", "0 or more, not -1"]),
            (["previews", "sheet", "--step", "0", script], ["--step", "1 or more, not 0"]),
            (["pack", str(empty), str(self.folder / "packed")], ["holds no settings.json"]),
            (["pack", str(self.folder / "missing"), str(self.folder / "packed")], ["no folder"]),
            (["pack", "--fast", "content", "out"], ["no option --fast"]),
            (["pack", "--cache=", source, str(self.folder / "packed")], ["--cache", "empty path"]),
            (["pack", source, file], [file, "which is a file"]),
            (["pack", source, file + "/packed"], [file + "/packed", "lies under the file " + file]),
            (["pack", "--cache", file, source, str(self.folder / "packed")], ["--cache", "which is a file"]),
        ]
        for command, words in cases:
            with self.subTest(command):
                self.assertSays(self.refused(*command), *words)
        self.assertFalse((self.folder / "packed").exists(), "pack of no content wrote nothing")
        self.assertFalse(Path(file + "-cache").exists(), "pack into a file made no cache beside it")
        self.assertFalse((self.folder / "clips").exists())

    def test_a_script_that_counts_or_waits_below_zero_is_refused(self):
        for line, words in [("wait -5", ["wait -5", "0 or more", "-5"]), ("monkey -3", ["monkey -3", "-3"]),
                            ("monkey 2.5", ["whole number"]),
                            ("monkey 99999999999999", ["from 0 to 2147483647, not 99999999999999"]), ("hold Shop -1", ["0 or more"]),
                            ("background -1", ["0 or more"])]:
            with self.subTest(line):
                script = self.write("bad.drive", f"{line}\n")
                told = self.refused("drive", "--content-dir", str(BUILD / "test-content"), "--scene",
                                    "Scenes/Controls", script, code=FAILED)
                self.assertSays(told, *words)

    def test_a_settings_file_that_the_game_cannot_use_is_named_in_one_line(self):
        script = self.write("play.drive", "wait-window SubpageUI\n")
        cases = [
            ({"guide": {"tutorial": False}}, ["there is no setting guide.tutorial"]),
            ({"servers": {}}, ["there is no setting servers"]),
            ({"guide": {"tutorials": "no"}}, ["guide.tutorials must be true or false"]),
        ]
        for settings, words in cases:
            with self.subTest(settings):
                file = self.write("settings.json", json.dumps(settings))
                told = self.refused("drive", "--settings", file, script, code=FAILED)
                self.assertSays(told, file, *words)


unittest.main(argv=sys.argv[:1] + sys.argv[2:])
