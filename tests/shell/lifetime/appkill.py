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
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
STANDIN = os.path.join(SOURCE, "tests", "standin", "standin.py")
CONFIG = os.path.join(SOURCE, "tests", "standin", "config.json")

PIECE = 16          # bytes per streamed piece
DELAY = 0.04        # seconds between pieces: 400 bytes a second
RATE = PIECE / DELAY
QUESTION = "tell me everything #standin:long=60000 #standin:piece=%d #standin:delay=%s" % (PIECE, DELAY)
STREAM_FOR = 3.0    # seconds of streaming before the signal


def wait_for(what, condition, deadline=120.0, step=0.1):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


def log(verbose, *args):
    if verbose:
        print(*args, flush=True)


class Display:
    def __init__(self, folder):
        self.proc = None
        for number in range(90, 140):
            if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
                continue
            proc = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1400x900x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "xvfb.log"), "w"))
            try:
                wait_for("Xvfb", lambda: os.path.exists("/tmp/.X11-unix/X%d" % number) or proc.poll() is not None,
                         deadline=30)
            except AssertionError:
                proc.kill()
                continue
            if proc.poll() is None:
                self.proc, self.name = proc, ":%d" % number
                return
        raise AssertionError("no X display could be started")

    def close(self):
        if self.proc:
            self.proc.terminate()
            self.proc.wait()


class StandIn:
    def __init__(self, folder):
        self.port_file = os.path.join(folder, "standin.port")
        self.log_file = os.path.join(folder, "requests.jsonl")
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", STANDIN, "--host", "127.0.0.1", "--port", "0", "--config", CONFIG,
             "--port-file", self.port_file, "--log", self.log_file, "--quiet"],
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "standin.err"), "w"))
        wait_for("the stand-in", lambda: os.path.exists(self.port_file) and os.path.getsize(self.port_file) > 0)
        self.base = "http://127.0.0.1:%s" % open(self.port_file).read().strip()

    def chat_requests(self):
        if not os.path.exists(self.log_file):
            return []
        found = []
        with open(self.log_file) as f:
            for line in f:
                try:
                    entry = json.loads(line)
                except ValueError:
                    continue
                if QUESTION in json.dumps(entry):
                    found.append(entry)
        return found

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def write_settings(home, base):
    folder = os.path.join(home, "config", "Ploq")
    os.makedirs(folder, exist_ok=True)
    key = json.load(open(CONFIG))["publicKey"]
    with open(os.path.join(folder, "Ploq.ini"), "w") as f:
        f.write("[General]\nbackendBaseURL=%s\nbackendPublicKey=%s\nstorageHost=%s\n"
                "realtimeDatabaseURL=%s\nupdateFeedURL=%s/download/appcast.xml\nHasShownDisclaimer=true\n"
                % (base, key, base, base, base))


def environment(home, display):
    env = dict(os.environ)
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
                "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CACHE_HOME": os.path.join(home, "cache"),
                "XDG_STATE_HOME": os.path.join(home, "state"), "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
                "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def xdotool(env, *args):
    return subprocess.run(["xdotool"] + list(args), env=env, capture_output=True, text=True, timeout=60)


def find_store(home):
    for root, _, files in os.walk(os.path.join(home, "data")):
        for name in files:
            if name.endswith(".sqlite"):
                return os.path.join(root, name)
    return None


def ask(env, pid):
    window = wait_for("the app's window", lambda: (xdotool(env, "search", "--onlyvisible", "--pid", str(pid))
                                                  .stdout.split() or [None])[-1])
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
                wait_for("the question at the stand-in", standin.chat_requests, deadline=20)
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
