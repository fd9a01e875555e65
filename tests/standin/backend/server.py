"""HTTP plumbing: shared state, the route table and response helpers.

A route is a function taking an Exchange; modules register theirs with
@route(method, path). New backend paths are added as new modules.
"""
import json
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

ROUTES = {}


def route(method, path):
    def register(fn):
        ROUTES[(method, path)] = fn
        return fn
    return register


class State:
    """Everything the routes share; guarded by one lock."""

    def __init__(self, keys, log_path, ts_window, options):
        self.keys = keys
        self.log_path = log_path
        self.ts_window = ts_window
        self.lock = threading.Lock()
        self.seen_rids = set()
        self.opened = []      # opened sealed requests, in arrival order
        self.access = []      # every request: method, path, headers, status
        self.faults = {}      # route name -> queue of fault dicts
        self.options = dict(options)  # persistent settings (stream mode, piece size, ...)
        self.seq = 0

    def option(self, name):
        with self.lock:
            return self.options.get(name)

    def set_options(self, values):
        with self.lock:
            self.options.update(values)

    def push_fault(self, route_name, fault, count):
        with self.lock:
            self.faults.setdefault(route_name, []).extend(dict(fault) for _ in range(count))

    def take_fault(self, route_name):
        with self.lock:
            queue = self.faults.get(route_name)
            return queue.pop(0) if queue else {}

    def remember_rid(self, rid):
        """False when the id was seen before (a replay)."""
        with self.lock:
            if rid in self.seen_rids:
                return False
            self.seen_rids.add(rid)
            return True

    def log_opened(self, entry):
        with self.lock:
            self.seq += 1
            entry = dict(entry, seq=self.seq, time=time.time())
            self.opened.append(entry)
            if self.log_path:
                with open(self.log_path, "a", encoding="utf-8") as f:
                    f.write(json.dumps(entry, ensure_ascii=False) + "\n")

    def log_access(self, entry):
        with self.lock:
            self.access.append(entry)

    def reset(self):
        with self.lock:
            self.faults.clear()
            self.opened.clear()
            self.access.clear()


class Exchange:
    """One request and the means to answer it."""

    def __init__(self, handler, method, body):
        self.handler = handler
        self.state = handler.server.state
        self.method = method
        url = urlsplit(handler.path)
        self.path = url.path
        self.query = {k: v[-1] for k, v in parse_qs(url.query).items()}
        self.headers = {k.lower(): v for k, v in handler.headers.items()}
        self.body = body
        self.status = None

    def json_body(self):
        try:
            value = json.loads(self.body.decode("utf-8") or "{}")
        except (UnicodeDecodeError, ValueError):
            return None
        return value if isinstance(value, dict) else None

    def send_whole(self, status, body=b"", content_type="text/plain; charset=utf-8", head_delay=0):
        if head_delay:
            time.sleep(head_delay)
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.status = status
        h = self.handler
        h.send_response(status)
        h.send_header("Content-Type", content_type)
        h.send_header("Content-Length", str(len(body)))
        h.end_headers()
        if body:
            h.wfile.write(body)
        h.wfile.flush()

    def send_json(self, status, value):
        self.send_whole(status, json.dumps(value, ensure_ascii=False), "application/json")

    def start_chunked(self, status, content_type):
        self.status = status
        h = self.handler
        h.send_response(status)
        h.send_header("Content-Type", content_type)
        h.send_header("Cache-Control", "no-cache")
        h.send_header("Transfer-Encoding", "chunked")
        h.end_headers()
        h.wfile.flush()

    def write_chunk(self, data):
        if data:
            self.handler.wfile.write(b"%x\r\n%s\r\n" % (len(data), data))
            self.handler.wfile.flush()

    def end_chunked(self):
        self.handler.wfile.write(b"0\r\n\r\n")
        self.handler.wfile.flush()

    def redirect(self, location, status=307):
        """Points the client elsewhere; 307 keeps the method and the body."""
        self.status = status
        h = self.handler
        h.send_response(status)
        h.send_header("Location", location)
        h.send_header("Content-Length", "0")
        h.end_headers()
        h.wfile.flush()

    def cut_mid_chunk(self, data):
        """Announces a chunk of `data`, sends only its first half and ends the
        connection at once: a cut inside a chunk."""
        self.handler.wfile.write(b"%x\r\n%s" % (len(data), data[:max(1, len(data) // 2)]))
        self.drop()

    def drop(self):
        """Ends the connection abruptly, as a failing network would."""
        self.handler.close_connection = True
        try:
            self.handler.wfile.flush()
            self.handler.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "PloqStandIn/1"

    def do_GET(self):
        self.dispatch("GET")

    def do_POST(self):
        self.dispatch("POST")

    def read_body(self):
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            data = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    self.rfile.readline()
                    return data
                data += self.rfile.read(size)
                self.rfile.readline()
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def dispatch(self, method):
        ex = Exchange(self, method, self.read_body())
        fn = ROUTES.get((method, ex.path))
        try:
            if fn is None:
                ex.send_whole(404, "<html><body><h1>404 Not Found</h1></body></html>", "text/html; charset=utf-8")
            else:
                fn(ex)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True  # the client went away (a cancel)
        finally:
            self.server.state.log_access({"method": method, "path": ex.path, "query": ex.query,
                                          "headers": ex.headers, "status": ex.status})

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            sys.stderr.write("standin: %s %s\n" % (self.address_string(), fmt % args))


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, state, quiet):
        super().__init__(address, Handler)
        self.state = state
        self.quiet = quiet
