"""Runs the bench and drive programs as a user does: their options, their filter, and a stop by Ctrl-C or SIGTERM.

Usage: bench_test.py BENCH DRIVE
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BENCH, DRIVE = sys.argv[1:3]
PATIENCE_SECONDS = 120


class Programs(unittest.TestCase):
    def setUp(self):
        # A temporary folder of the test's own, which the programs must leave as they found it.
        self.temporary = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = dict(os.environ, TMPDIR=str(self.temporary), ALSOFT_DRIVERS="null")

    def run_program(self, *command, **options):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True,
                              timeout=PATIENCE_SECONDS, **options)

    def left_behind(self):
        return sorted(str(path.relative_to(self.temporary)) for path in self.temporary.rglob("*"))

    def test_wrong_options_are_refused_as_misuse(self):
        cases = [
            (["--fight", "0"], "1 or more, not 0"),
            (["--fight", "-5"], "not -5"),
            (["--fight", "many"], "not many"),
            (["--plain"], "--skills"),
            (["--fight", "30", "--skills"], "--skills"),
            (["--skills", "--landing", "horde"], "--landing"),
            (["--landing", "crowd"], "crowd"),
            (["frame_ms", "--fight", "30"], "filter"),
            (["boot_ms["], "no regular expression"),
            (["--faster"], "--faster"),
        ]
        for arguments, named in cases:
            with self.subTest(arguments=arguments):
                started = time.monotonic()
                result = self.run_program(BENCH, *arguments)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(named, result.stderr)
                self.assertEqual(result.stdout, "")
                # Refused before anything is measured.
                self.assertLess(time.monotonic() - started, 10)
        self.assertEqual(self.left_behind(), [])

    def test_the_filter_is_a_regular_expression(self):
        result = self.run_program(BENCH, "^boot_ms$")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual([line.split()[0] for line in lines], ["boot_ms"])
        self.assertRegex(lines[0], r"^boot_ms \d+(\.\d+)?$")

        result = self.run_program(BENCH, "^no_such_figure$")
        self.assertEqual(result.returncode, 1)
        self.assertIn("no figure's name matches \"^no_such_figure$\"", result.stderr)
        self.assertEqual(self.left_behind(), [])

    def stop_while_running(self, command, started, stop):
        """Starts `command` in a session of its own, waits until `started` holds of the temporary folder, then stops it
        with `stop`, and returns how it ended."""
        process = subprocess.Popen(command, env=self.environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True, start_new_session=True)
        self.addCleanup(lambda: process.poll() is None and os.killpg(process.pid, signal.SIGKILL))
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not started(self.left_behind()):
            self.assertIsNone(process.poll(), "it ended before it could be stopped")
            self.assertLess(time.monotonic(), deadline, "it never started")
            time.sleep(0.05)
        # Well into its work, writing its save.
        time.sleep(1.5)
        stop(process)
        process.wait(timeout=PATIENCE_SECONDS)
        with process.stderr:
            process.told = process.stderr.read()
        return process

    def assert_cleaned_up(self, process, stopped_by):
        self.assertEqual(process.returncode, -stopped_by, process.told)
        self.assertEqual(self.left_behind(), [])
        with self.assertRaises(ProcessLookupError):
            os.killpg(process.pid, 0)

    def test_a_stopped_program_leaves_nothing_in_the_temporary_folder(self):
        script = self.temporary.parent / f"{self.temporary.name}-long.drive"
        script.write_text("wait 100000\n")
        self.addCleanup(script.unlink)
        # Ctrl-C reaches the whole foreground group; SIGTERM only the program.
        stops = {signal.SIGINT: lambda process: os.killpg(process.pid, signal.SIGINT),
                 signal.SIGTERM: lambda process: process.send_signal(signal.SIGTERM)}
        for stopped_by, stop in stops.items():
            with self.subTest(program="bench", signal=stopped_by.name):
                # Fights in turns, each in a process of its own.
                measuring = lambda names: any(re.search(r"bowshot-bench-\w+/data-\w+/.", name) for name in names)
                process = self.stop_while_running([BENCH, "^frame_ms_30$"], measuring, stop)
                self.assert_cleaned_up(process, stopped_by)
            with self.subTest(program="drive", signal=stopped_by.name):
                playing = lambda names: any(re.search(r"bowshot-drive-\w+/.", name) for name in names)
                process = self.stop_while_running([DRIVE, str(script)], playing, stop)
                self.assert_cleaned_up(process, stopped_by)

    def test_the_window_figures_say_what_screen_they_need(self):
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nocursor", "-noreset"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.addCleanup(server.stdout.close)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        # Without a virtual screen of its own to fall back on.
        self.environment["PATH"] = str(self.temporary)
        result = self.run_program(BENCH, "^window_boot_new_ms$")
        self.assertEqual(result.returncode, 1)
        self.assertIn("1920x1080 at least", result.stderr)
        self.assertIn("is 1280x720", result.stderr)
        self.assertEqual(self.left_behind(), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
