"""Plays every script that a page of docs/ or the README gives, with the command that the page gives for it.

A script is a fenced block marked `drive`; the first command after it that starts `build/dev/drive` plays it, from the
project's root, with the script saved where the command's last word says and its screenshots taken where its `shot`
lines say (both here in a folder of the test's own, so that the test leaves nothing in the tree).
Usage: guides_test.py SOURCE_DIR BUILD_DIR"""
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = re.compile(r"^```drive\n(.*?)^```\n(.*?)(?=^```|\Z)", re.DOTALL | re.MULTILINE)
COMMAND = re.compile(r"`(build/dev/drive [^`]+)`")
SHOT = re.compile(r"(^|\s)shot\s+(\S+)", re.MULTILINE)
PATIENCE_SECONDS = 600


def scripts(source):
    pages = sorted((source / "docs").rglob("*.md")) + [source / "README.md"]
    for page in pages:
        for found in SCRIPT.finditer(page.read_text()):
            command = COMMAND.search(found.group(2))
            yield page.relative_to(source), found.group(1), command.group(1) if command else None


def main():
    source, build = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    failures, passed = 0, 0
    for page, script, command in scripts(source):
        if command is None:
            print(f"{page}: a script with no `build/dev/drive ...` command after it to say how it is played")
            failures += 1
            continue
        with tempfile.TemporaryDirectory() as folder:
            words = shlex.split(command)
            saved = Path(folder) / Path(words[-1]).name
            saved.write_text(SHOT.sub(lambda shot: f"{shot.group(1)}shot {Path(folder) / Path(shot.group(2)).name}",
                                      script))
            words = [str(build / "drive")] + words[1:-1] + [str(saved)]
            run = subprocess.run(words, cwd=source, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        if run.returncode != 0:
            print(f"{page}: `{command}` failed:\n{run.stdout}{run.stderr}")
            failures += 1
        else:
            print(f"{page}: `{command}` played")
            passed += 1
    if passed + failures == 0:
        print("no page gives a script")
        failures += 1
    print(f"{passed} passed, {failures} failed")
    return 1 if failures else 0


sys.exit(main())
