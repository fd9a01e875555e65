#!/usr/bin/python3
"""The real app, killed while an answer streams in.

Starts the stand-in backend and the real `ploq` binary on a private X server
(Xvfb), each round with its own HOME and XDG folders. The question is typed
into the window with xdotool; once the answer has streamed for a while the app
gets a signal. Then the store is opened again:

- SIGKILL: the store passes integrity_check, the question is stored, the cut
  answer is there, marked cut off, and it lacks at most about a second of the
  text that had arrived.
- SIGTERM: the app exits normally (status 0) and the text it had is stored.

Exit status 77 (skipped) when Xvfb or xdotool is missing.
Usage: appkill.py --app PATH [--rounds N] [--verbose]
"""
import argparse
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from apprig import Display, StandIn, environment, visible_window, wait_for, write_settings, xdotool  # noqa: E402

PIECE = 16          # bytes per streamed piece
DELAY = 0.04        # seconds between pieces: 400 bytes a second
RATE = PIECE / DELAY
QUESTION = "tell me everything #standin:long=60000 #standin:piece=%d #standin:delay=%s" % (PIECE, DELAY)
STREAM_FOR = 3.0    # seconds of streaming before the signal


def log(verbose, *args):
    if verbose:
        print(*args, flush=True)


def find_store(home):
    for root, _, files in os.walk(os.path.join(home, "data")):
        for name in files:
            if name.endswith(".sqlite"):
                return os.path.join(root, name)
    return None


def ask(env, pid):
    window = wait_for("the app's window", lambda: visible_window(env, pid))
    geometry = xdotool(env, "getwindowgeometry", "--shell", window).stdout
    size = dict(line.split("=") for line in geometry.split() if "=" in line)
    width, height = int(size["WIDTH"]), int(size["HEIGHT"])
    xdotool(env, "windowfocus", "--sync", window)
    # The question field runs along the bottom of the chat, right of the sidebar.
    xdotool(env, "mousemove", "--window", window, str(int(width * 0.6)), str(height - 60), "click", "1")
    time.sleep(0.3)  # the click's focus change is delivered before typing starts
    xdotool(env, "type", "--delay", "5", QUESTION)
    xdotool(env, "key", "Return")


def read_store(path):
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        integrity = db.execute("PRAGMA integrity_check").fetchall()
        rows = db.execute("SELECT senderType, question, response, cutOff FROM records ORDER BY pk").fetchall()
    finally:
        db.close()
    return integrity, rows


def one_round(app, display, sig, verbose):
    folder = tempfile.mkdtemp(prefix="ploq-appkill-")
    standin = None
    proc = None
    try:
        standin = StandIn(folder)
        write_settings(folder, standin.base)
        env = environment(folder, display)
        proc = subprocess.Popen([app], env=env, stdout=open(os.path.join(folder, "app.out"), "w"),
                                stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 120
        asked_at = None
        while asked_at is None:
            ask(env, proc.pid)
            try:
                wait_for("the question at the stand-in", lambda: standin.requests_with(QUESTION), deadline=20)
                asked_at = time.monotonic()
            except AssertionError:
                if time.monotonic() > deadline or proc.poll() is not None:
                    raise
                log(verbose, "  the question did not arrive; typing it again")
        time.sleep(STREAM_FOR)
        streamed = (time.monotonic() - asked_at) * RATE
        os.kill(proc.pid, sig)
        status = proc.wait(timeout=120)
        store = find_store(folder)
        assert store, "no store file"
        integrity, rows = read_store(store)
        assert integrity == [("ok",)], "integrity_check: %r" % integrity
        questions = [r for r in rows if r[0] == "user"]
        answers = [r for r in rows if r[0] == "assistant"]
        assert len(questions) == 1 and QUESTION in (questions[0][1] or ""), "question stored: %r" % questions
        assert len(answers) == 1, "answers stored: %d" % len(answers)
        kept = len((answers[0][2] or "").encode("utf-8"))
        cut = answers[0][3]
        log(verbose, "  %s: exit %s, about %d bytes had arrived, %d kept, cut-off mark %s"
            % (signal.Signals(sig).name, status, streamed, kept, cut))
        if sig == signal.SIGKILL:
            assert status == -signal.SIGKILL, "exit status %r" % status
            assert cut == 1, "a killed answer is marked cut off"
            # What was written at most a second before the kill is there; the
            # figure for "arrived" is measured from the request, so it runs a
            # little ahead of what the app had read.
            assert kept > 0 and kept >= streamed - 2 * RATE, "kept %d of about %d bytes" % (kept, streamed)
        else:
            assert status == 0, "exit status %r after %s" % (status, signal.Signals(sig).name)
            assert kept > 0 and kept >= streamed - RATE, "kept %d of about %d bytes" % (kept, streamed)
        return kept, streamed
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
        if standin:
            standin.close()
        if os.environ.get("PLOQ_KEEP_APPKILL"):
            print("kept", folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--rounds", type=int, default=2, help="SIGKILL rounds (one SIGTERM round follows)")
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: Xvfb and xdotool are needed")
        return 77
    folder = tempfile.mkdtemp(prefix="ploq-appkill-x-")
    display = Display(folder)
    failures = 0
    try:
        for sig in [signal.SIGKILL] * options.rounds + [signal.SIGTERM]:
            try:
                one_round(options.app, display.name, sig, True)
            except AssertionError as e:
                failures += 1
                print("FAIL (%s): %s" % (signal.Signals(sig).name, e), flush=True)
    finally:
        display.close()
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
