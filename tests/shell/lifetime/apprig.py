"""The rig the real-app tests share: a private X server (Xvfb), the stand-in
backend as a process, the app's settings and environment in a throw-away HOME,
and xdotool to reach the app's window."""
import json
import os
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
STANDIN = os.path.join(SOURCE, "tests", "standin", "standin.py")
CONFIG = os.path.join(SOURCE, "tests", "standin", "config.json")


def wait_for(what, condition, deadline=120.0, step=0.1):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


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

    def requests_with(self, text):
        """The logged requests that carry `text`, oldest first."""
        if not os.path.exists(self.log_file):
            return []
        found = []
        with open(self.log_file) as f:
            for line in f:
                try:
                    entry = json.loads(line)
                except ValueError:
                    continue
                if text in json.dumps(entry):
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


def visible_window(env, pid):
    """The newest visible window of process `pid`, or None."""
    return (xdotool(env, "search", "--onlyvisible", "--pid", str(pid)).stdout.split() or [None])[-1]
