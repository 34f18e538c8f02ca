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
DRIVE = Path(GAME).resolve().with_name("drive")
LIBRARY_LEAKS = Path(__file__).with_name("library-leaks.txt")
PATIENCE_SECONDS = 60
GREEN, GREY = (0, 255, 0), (64, 64, 64)
THEME_GREEN = (98, 214, 107)
CONTROLS = ("--content-dir", CONTENT, "--scene", "Scenes/Controls")
# Places on the 1080 x 540 window of the shipped game. A newcomer's tutorial puts its welcome where the missions button
# will be, then lifts that button, which leads straight to the briefing. Each place to click lies where a second
# click, should the first go unheard, does no harm on the screen that follows.
WELCOME, MISSIONS_BUTTON, BRIEFING_START = (901, 453), (790, 400), (920, 451)
AIM_AREA, PAUSE_QUIT, PAUSE_RESTART = (300, 250), (340, 460), (540, 460)
# Amber on the lifted missions button; amber on the briefing's start button, where the hub has the missions target.
MISSIONS_LIT, BRIEFING_READY = (1000, 440), (830, 440)
# The first star of the victory, and a place on the panel of its stars.
FIRST_STAR, STAR_PANEL = (173, 246), (150, 380)
STAR_PANEL_COLOUR = (31, 42, 62)
# What the battle screen shows: the words of the lesson in aiming, the top and left of the ring that the lesson in
# drawing puts round the fire button (its key name lies over the bottom), the cross that takes the reload button's
# place while the bow is drawn, and the pause window's continue button.
AIM_LESSON, FIRE_RING, DRAW_CROSS = (540, 132), [(985, 380), (920, 445)], [(1025, 300), (1023, 298)]
PAUSE_CONTINUE = (740, 458)
# A key that the game has not answered in this time came while it could not listen: during a change of window, or
# while the bow was being nocked.
ANSWER_SECONDS = 3
# The frames a second that the shipped game shows, and the frames that start-up may show before it has set that.
FRAMES_PER_SECOND, EARLY_FRAMES = 30, 4


def is_amber(colour):
    red, green, blue = colour
    return red > 200 and 120 < green < 200 and blue < 100


def is_white(colour):
    return min(colour) > 220


class GameTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        hidden = ("DISPLAY", "WAYLAND_DISPLAY")
        self.environment = {name: value for name, value in os.environ.items() if name not in hidden}
        self.environment.update(XDG_DATA_HOME=str(self.folder), SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null",
                                LSAN_OPTIONS=f"suppressions={LIBRARY_LEAKS}:print_suppressions=0")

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
        self.await_state(lambda: self.pixel(x, y) == colour, f"{colour} at {x}, {y}")

    def await_state(self, condition, what, patience=PATIENCE_SECONDS):
        """Until the screen shows what the game should have come to. Fails after `patience` unless `patience` is
        shorter than that, when it tells only whether it came."""
        deadline = time.monotonic() + patience
        while not condition():
            if time.monotonic() > deadline:
                if patience < PATIENCE_SECONDS:
                    return False
                self.fail(f"the screen never showed {what}")
            time.sleep(0.02)
        return True

    def await_settled(self, x, y):
        """Until the pixel has taken a colour other than black and kept it for a second."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        colour, since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self.pixel(x, y)
            if now != colour:
                colour, since = now, time.monotonic()
            elif colour != (0, 0, 0) and time.monotonic() - since > 1:
                return
            time.sleep(0.05)
        self.fail(f"the screen at {x}, {y} did not settle")

    def repeat_until(self, command, condition, pause=0.2):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"no answer to {command}")
            self.xdotool(command)
            time.sleep(pause)

    def press_until(self, command, condition, what):
        """Gives the command again each time the game leaves it unanswered, until the screen shows `what`."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        self.xdotool(command)
        while not self.await_state(condition, what, ANSWER_SECONDS):
            self.assertLess(time.monotonic(), deadline, f"no answer to {command}")
            self.xdotool(command)

    def click_until(self, place, condition, what):
        self.press_until(f"mousemove {place[0]} {place[1]} click 1", condition, what)

    def shows_briefing(self):
        return is_amber(self.pixel(*BRIEFING_READY))

    def is_paused(self):
        return is_amber(self.pixel(*PAUSE_CONTINUE))

    def start_briefed_mission(self):
        self.await_state(self.shows_briefing, "the briefing")
        self.click_until(BRIEFING_START, lambda: not self.shows_briefing(), "the battle")

    def shows_victory(self):
        return self.pixel(*STAR_PANEL) == STAR_PANEL_COLOUR and self.pixel(*FIRST_STAR) != (0, 0, 0)

    def is_drawing(self):
        return all(is_white(self.pixel(*place)) for place in DRAW_CROSS)

    def drag(self, dx, dy):
        """Turns the view with the mouse held on the aim area. A short drag goes out and back, so that it begins. The
        game takes each step of a drag in a frame of its own, however many come at once."""
        self.xdotool(f"mousemove {AIM_AREA[0]} {AIM_AREA[1]} mousedown 1")
        time.sleep(0.2)
        self.xdotool(f"mousemove_relative -- {20 if dx >= 0 else -20} 0")
        time.sleep(0.2)
        self.xdotool(f"mousemove_relative -- {dx - (20 if dx >= 0 else -20)} {dy}")
        time.sleep(0.8)
        self.xdotool("mouseup 1")
        time.sleep(0.3)

    def shoot(self, seconds):
        """Draws with Space as soon as the bow answers, holds it for `seconds`, and lets go; until the arrow has left."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        self.xdotool("keydown space")
        while not self.await_state(self.is_drawing, "the bow drawn", ANSWER_SECONDS):
            self.assertLess(time.monotonic(), deadline, "the bow was never drawn")
            self.xdotool("keyup space")
            self.xdotool("keydown space")
        time.sleep(seconds)
        self.xdotool("keyup space")
        self.await_state(lambda: not self.is_drawing(), "the arrow loosed")

    def start_first_mission(self):
        self.start_briefed_mission()
        # The first view stays still until the tutorial has seen a drag, and the fire button comes back after it.
        self.await_state(lambda: is_amber(self.pixel(*AIM_LESSON)), "the lesson in aiming")
        self.drag(0, 0)
        self.await_state(lambda: all(is_amber(self.pixel(*place)) for place in FIRE_RING), "the lit fire button")

    def pause(self):
        self.press_until("key Escape", self.is_paused, "the pause window")

    def play(self, *moves):
        """Starts the first mission from the hub, as a newcomer would, and plays it, after the tutorial's lesson in
        aiming."""
        self.start_display()
        game = self.start_game("--size", "1080x540", "--date", "2025-03-01T12:00:00")
        self.await_settled(*WELCOME)
        self.xdotool("search --name ^Bowshot$ windowfocus --sync")
        self.click_until(WELCOME, lambda: is_amber(self.pixel(*MISSIONS_LIT)), "the missions button lifted")
        self.click_until(MISSIONS_BUTTON, self.shows_briefing, "the briefing")
        self.start_first_mission()
        for move in moves:
            move()
        return game

    def check_with_drive(self, script):
        """Reads what the play left in the data folder through a headless run of the game."""
        path = self.folder / "check.drive"
        path.write_text(script)
        run = subprocess.run([DRIVE, "--data-dir", self.folder / "bowshot", "--date", "2025-03-01T12:02:00", path],
                             env=self.environment, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        self.assertEqual(run.returncode, 0, run.stderr)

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

    def test_without_a_sound_device_only_the_games_warning_is_told(self):
        """The sound library is asked for a driver that is not there, and to tell all that it does."""
        self.environment.update(ALSOFT_DRIVERS="none-such", ALSOFT_LOGLEVEL="3")
        self.start_display()
        game = self.start_game(*CONTROLS, "--size", "1080x540")
        self.await_pixel(50, 50, GREY)
        game.terminate()
        errors = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertEqual(game.returncode, 0, errors)
        self.assertEqual(errors.splitlines(), ["warning: There is no sound device, so the game is silent"])

    def test_failure_to_start_in_a_window_waits_until_it_has_been_read(self):
        self.start_display()
        game = self.start_game(*CONTROLS, "--data-dir", "/dev/null/saves")
        self.xdotool("search --sync --name ^Bowshot$ windowfocus --sync")
        time.sleep(1)
        self.assertIsNone(game.poll(), "the window closed before the player could read why")
        self.xdotool("key space")
        errors = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertGreater(game.returncode, 0)
        self.assertEqual(len(errors.splitlines()), 1, errors)
        self.assertIn("/dev/null/saves", errors)


    def test_start_up_draws_its_window_no_faster_than_the_game_shows_frames(self):
        """Start-up runs its steps back to back, and its window draws the picture at the game's frame rate all the
        same, up to the hub's first frame."""
        self.start_display()
        read, write = os.pipe()
        self.environment["BOWSHOT_SHOWN_FRAMES"] = str(write)
        self.start(GAME, "--size", "1080x540", stderr=subprocess.PIPE, pass_fds=(write,))
        os.close(write)
        shown = []
        with os.fdopen(read) as frames:
            for line in frames:
                at, *words = line.split()
                shown.append(int(at))
                if "SubpageUI" in words:
                    break
        self.assertGreater(len(shown), 1, "the hub never showed")
        seconds = (shown[-1] - shown[0]) / 1e9
        self.assertLessEqual(len(shown), seconds * FRAMES_PER_SECOND + EARLY_FRAMES,
                             f"{len(shown)} frames in {seconds:.3f} s")

    def test_second_game_on_the_same_save_stops_and_the_first_goes_on(self):
        self.start_display()
        game = self.start_game(*CONTROLS, "--size", "1080x540")
        self.await_pixel(50, 50, GREY)
        script = self.folder / "second.drive"
        script.write_text("wait 1\n")
        second = subprocess.run([DRIVE, *CONTROLS, "--data-dir", self.folder / "bowshot", script], env=self.environment,
                                capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        self.assertGreater(second.returncode, 0)
        self.assertEqual(len(second.stderr.splitlines()), 1, second.stderr)
        self.assertIn("another Bowshot game is running", second.stderr)
        self.xdotool("search --name ^Bowshot$ windowfocus --sync")
        self.xdotool("mousemove 50 50 click 1")
        self.await_pixel(50, 50, GREEN)
        self.quit(game)

    def test_first_mission_won_by_hand(self):
        """A newcomer's first mission, with the mouse and the keyboard: turn, draw with Space, let go."""
        # From the first view, how far each sentry's head lies, in pixels of a screen that tells no resolution.
        sentries = [(-9, 30), (62, -15), (-106, -7)]
        moves = []
        for dx, dy in sentries:
            moves += [lambda dx=dx, dy=dy: self.drag(dx, dy), lambda: self.shoot(1.6)]
        game = self.play(*moves)
        self.await_state(self.shows_victory, "the victory")
        # The stars light up one after another.
        self.await_settled(*FIRST_STAR)
        self.assertTrue(is_amber(self.pixel(*FIRST_STAR)), f"the first star is {self.pixel(*FIRST_STAR)}")
        self.press_until("key Return", lambda: not self.shows_victory(), "the way out of the victory")
        self.await_settled(*WELCOME)
        self.quit(game)
        # The tutorial's way in spends no stamina, and its next part buys the lent bow.
        self.check_with_drive("wait-window SubpageUI\nexpect-text powerText 10/10\nexpect-text goldNum 260\n"
                              "follow-guide\nwait-window SubpageUI\nexpect-text goldNum 160\n"
                              "tap BtnMissions\nwait-window LevelSelectUI\nexpect-text MissonNameText Powder Keg\n")

    def test_first_mission_paused_tried_again_and_left(self):
        """The pause window restarts the mission for more stamina, and leaves it for the hub."""
        game = self.play(lambda: self.shoot(1.6))
        self.pause()
        self.click_until(PAUSE_RESTART, self.shows_briefing, "the briefing again")
        self.start_briefed_mission()
        self.pause()
        self.click_until(PAUSE_QUIT, lambda: not self.is_paused(), "the way out of the battle")
        self.await_settled(*WELCOME)
        self.quit(game)
        self.check_with_drive("wait-window SubpageUI\nexpect-text powerText 9/10\nexpect-text goldNum 0\n"
                              "tap BtnMissions\nwait-window LevelSelectUI\nexpect-text MissonNameText First Light\n")

unittest.main(argv=sys.argv[:1] + sys.argv[3:])
