"""Runs the game in a real window under Xvfb, plays it with xdotool and reads the result off the screen.

Usage: window_test.py GAME TEST_CONTENT
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME, CONTENT = sys.argv[1:3]
LIBRARY_LEAKS = Path(__file__).with_name("library-leaks.txt")
PATIENCE_SECONDS = 60
GREEN, GREY = (0, 255, 0), (64, 64, 64)
THEME_GREEN = (98, 214, 107)
CONTROLS = ("--content-dir", CONTENT, "--scene", "Scenes/Controls")


class GameTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        hidden = ("DISPLAY", "WAYLAND_DISPLAY")
        self.environment = {name: value for name, value in os.environ.items() if name not in hidden}
        self.environment.update(XDG_DATA_HOME=str(self.folder), SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null",
                                LSAN_OPTIONS=f"suppressions={LIBRARY_LEAKS}")

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_game(self, *options):
        return self.start(GAME, *options, stderr=subprocess.PIPE)

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1080x540x24", "-nocursor", "-noreset",
                            "-fbdir", self.folder, stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, command):
        subprocess.run(["xdotool", *command.split()], env=self.environment, check=True, timeout=PATIENCE_SECONDS)

    def pixel(self, x, y):
        """Xvfb keeps its screen in a file: a header, a colour table, then rows of blue, green, red and a spare byte."""
        screen = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">20I", screen)
        header_size, row_size, colour_count = header[0], header[12], header[19]
        start = header_size + 12 * colour_count + y * row_size + 4 * x
        return tuple(reversed(screen[start:start + 3]))

    def await_pixel(self, x, y, colour):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while self.pixel(x, y) != colour and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertEqual(self.pixel(x, y), colour)

    def repeat_until(self, command, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"no answer to {command}")
            self.xdotool(command)
            time.sleep(0.2)

    def quit(self, game):
        game.terminate()
        errors = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertEqual(game.returncode, 0, errors)

    def test_window_answers_mouse_keys_wheel_and_resizing(self):
        self.start_display()
        game = self.start_game(*CONTROLS, "--size", "1080x540")
        self.await_pixel(50, 50, GREY)
        self.xdotool("search --name ^Bowshot$ windowfocus --sync")

        self.xdotool("mousemove 50 50 click 1")
        self.await_pixel(50, 50, GREEN)
        self.xdotool("key space")
        self.await_pixel(50, 200, GREEN)
        self.xdotool("mousemove 400 390 click --repeat 20 --delay 5 5")
        self.await_pixel(400, 390, (0, 0, 255))

        self.xdotool("mousemove 250 510 click 1")
        # Keys become text only once the game has seen the click.
        self.repeat_until("type a", lambda: self.pixel(5, 510) != GREEN)

        self.xdotool("search --name ^Bowshot$ windowsize --sync 640 480")
        self.await_pixel(630, 470, GREY)
        self.xdotool("mousemove 630 470 click 1")
        self.await_pixel(630, 470, GREEN)

        self.quit(game)

    def test_proving_ground_reaches_the_state_that_it_does_headless(self):
        """tests/scripts/proving.drive is the same play without a display."""
        list_end, hit_sign = (780, 405), (35, 50)
        self.start_display()
        game = self.start_game("--scene", "Scenes/Proving", "--size", "1080x540")
        self.repeat_until("mousemove 900 250 click 5", lambda: self.pixel(*list_end) == THEME_GREEN)

        self.assertNotEqual(self.pixel(*hit_sign), THEME_GREEN)
        self.xdotool("search --name ^Bowshot$ windowfocus --sync")
        self.repeat_until("key space", lambda: self.pixel(*hit_sign) == THEME_GREEN)
        self.quit(game)

    def test_failure_to_start_is_one_line(self):
        for options, cause in [(["--fly"], "--fly"), (["--size", "big"], "1280x640"), (["--date", "soon"], "soon"),
                               (["--data-dir", "/dev/null/saves"], "/dev/null/saves"), ([], "no display")]:
            with self.subTest(options):
                game = self.start_game(*CONTROLS, *options)
                errors = game.communicate(timeout=PATIENCE_SECONDS)[1]
                self.assertGreater(game.returncode, 0)
                self.assertEqual(len(errors.splitlines()), 1, errors)
                self.assertIn(cause, errors)


unittest.main(argv=sys.argv[:1])
