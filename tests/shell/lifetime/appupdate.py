#!/usr/bin/python3
"""The real app updates itself through "Update Now".

One build of the app is packed twice with scripts/package, as versions A and
B. A is installed for the user with the one command of the README, in a
throw-away HOME, and started on a private X server (Xvfb). The stand-in
backend offers B, signed with its test key (the key this build trusts), and
its remote configuration requires B, so the update pop-up comes up once B is
found. The test waits until B is downloaded, checked and unpacked silently,
presses "Update Now" with the keyboard, and then expects:

- `current` points at B, `previous` at A;
- A's process has ended by itself (status 0);
- a new process runs B's program, started with A's pid, and shows its window;
- it says it was installed and relaunched as B.

Exit status 77 (skipped) when Xvfb, xdotool or xz is missing.
Usage: appupdate.py --app PATH [--verbose]
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from apprig import SOURCE, Display, StandIn, environment, visible_window, wait_for, write_settings, xdotool  # noqa: E402

PACKAGE = os.path.join(SOURCE, "scripts", "package")
OLD, NEW = "70.0.0", "70.1.0"


def post(base, path, body):
    request = urllib.request.Request(base + path, data=json.dumps(body).encode(), method="POST",
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=30) as reply:
        return json.loads(reply.read() or b"{}")


def package(app, version, out):
    subprocess.run(["bash", PACKAGE, "--binary", app, "--version", version, "--out", out, "--fast"],
                   check=True, stdout=subprocess.DEVNULL, timeout=300)
    return os.path.join(out, "ploq-%s.tar.xz" % version)


def install_user(archive, home):
    # The README's one command.
    env = dict(os.environ, HOME=home)
    env.pop("PLOQ_PREFIX", None)
    subprocess.run(["sh", "-c", 'd=$(mktemp -d) && tar -xJf "$1" -C "$d" && "$d"/ploq-%s/install-user' % OLD,
                    "sh", archive], env=env, check=True, stdout=subprocess.DEVNULL, timeout=120)


def link(path):
    return os.readlink(path) if os.path.islink(path) else None


def processes_of(program):
    """Pids whose program is `program` and their command lines."""
    found = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            if os.readlink("/proc/%s/exe" % name) == program:
                with open("/proc/%s/cmdline" % name, "rb") as f:
                    found[int(name)] = f.read().split(b"\0")
        except OSError:
            continue
    return found


def log_has(path, text):
    try:
        with open(path, errors="replace") as f:
            return text in f.read()
    except OSError:
        return False


def run(app, verbose):
    folder = tempfile.mkdtemp(prefix="ploq-appupdate-")
    home = os.path.join(folder, "home")
    os.makedirs(home)
    display = standin = old = None
    new_pids = []
    try:
        display = Display(folder)
        standin = StandIn(folder)
        write_settings(home, standin.base)
        dist = os.path.join(folder, "dist")
        archive_old = package(app, OLD, dist)
        archive_new = package(app, NEW, dist)
        install_user(archive_old, home)
        lib = os.path.join(home, ".local", "lib", "ploq")
        assert link(os.path.join(lib, "current")) == OLD, "A is the current version"

        post(standin.base, "/control/updates", {"mode": "release", "archive": archive_new})
        post(standin.base, "/control/remoteconfig/event",
             {"event": "patch", "path": "/ForceUpdate", "data": {"AppVersion": NEW, "ShouldForceUpdate": True}})

        env = environment(home, display.name)
        env["QT_LOGGING_RULES"] = "app.ploq.Ploq.Updater.info=true\napp.ploq.Ploq.AppUpdate.info=true"
        env["QT_MESSAGE_PATTERN"] = "%{time process} %{pid} %{category}: %{message}"
        out = os.path.join(folder, "app.out")
        old = subprocess.Popen([os.path.join(home, ".local", "bin", "ploq")], env=env, stdout=open(out, "w"),
                               stderr=subprocess.STDOUT)
        # Found, fetched, checked and unpacked without asking.
        wait_for("B staged silently", lambda: log_has(out, "staged %s" % NEW) or old.poll() is not None,
                 deadline=180)
        assert old.poll() is None, "A ended before the update was staged"
        assert link(os.path.join(lib, "current")) == OLD, "nothing installed before Update Now"
        if verbose:
            print("  %s staged while %s runs" % (NEW, OLD), flush=True)

        # The required-update pop-up takes the keyboard; Tab reaches its
        # "Update Now" and Space presses it.
        window = wait_for("A's window", lambda: visible_window(env, old.pid))
        wait_for("the update pop-up", lambda: log_has(out, "update pop-up shown (required)"), deadline=60)
        # Pressed again when the keys came before the window took the focus;
        # in the required form Tab stays on "Update Now", so a second press
        # lands on the same button.
        for attempt in range(5):
            xdotool(env, "windowfocus", "--sync", window)
            time.sleep(0.5)  # the focus change is delivered before the keys
            xdotool(env, "key", "Tab")
            xdotool(env, "key", "space")
            try:
                wait_for("the install to start", lambda: log_has(out, "installed %s" % NEW), deadline=15)
                break
            except AssertionError:
                if attempt == 4 or old.poll() is not None:
                    raise
                if verbose:
                    print("  the keys did not reach the pop-up; pressing again", flush=True)
        wait_for("current to point at B", lambda: link(os.path.join(lib, "current")) == NEW, deadline=120)
        assert link(os.path.join(lib, "previous")) == OLD, "A is kept for a rollback"
        try:
            status = old.wait(timeout=120)
        except subprocess.TimeoutExpired:
            raise AssertionError("A is still running two minutes after the install")
        assert status == 0, "A ended with status %r" % status
        program = os.path.join(lib, NEW, "bin", "ploq")
        started = wait_for("B's process", lambda: processes_of(program), deadline=60)
        new_pids = list(started)
        pid, arguments = next(iter(started.items()))
        assert b"--relaunched-after" in arguments and str(old.pid).encode() in arguments, \
            "B was started with A's pid: %r" % arguments
        wait_for("B's window", lambda: xdotool(env, "search", "--onlyvisible", "--pid", str(pid)).stdout.split(),
                 deadline=120)
        wait_for("B's report", lambda: log_has(out, "installed and relaunched: version %s" % NEW), deadline=60)
        if verbose:
            print("  updated: %s runs as pid %d after %d" % (NEW, pid, old.pid), flush=True)
        return True
    except AssertionError as e:
        print("FAIL: %s" % e, flush=True)
        if display and shutil.which("import"):
            # What the screen showed, for the record.
            subprocess.run(["import", "-display", display.name, "-window", "root", os.path.join(folder, "failed.png")],
                           capture_output=True, timeout=60)
        out = os.path.join(folder, "app.out")
        if os.path.exists(out):
            print(open(out, errors="replace").read()[-4000:], flush=True)
        return False
    finally:
        if old and old.poll() is None:
            old.kill()
            old.wait()
        for pid in new_pids:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        if standin:
            standin.close()
        if display:
            display.close()
        if os.environ.get("PLOQ_KEEP_APPUPDATE"):
            print("kept", folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()
    if not all(shutil.which(tool) for tool in ("Xvfb", "xdotool", "xz")):
        print("skipped: Xvfb, xdotool and xz are needed")
        return 77
    return 0 if run(options.app, True) else 1


if __name__ == "__main__":
    sys.exit(main())
