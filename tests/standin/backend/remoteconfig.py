"""The remote configuration: the database node "Configurations" as an event
stream, and the promotional icons of the storage host.

GET /Configurations.json answers with text/event-stream the way the realtime
database's REST streaming interface does: first a "put" of the whole node at
"/", then every event pushed through the control endpoints, and a
"keep-alive" every 30 seconds. Events pushed while nobody listens still change
the node, so the next client starts from it.
"""
import json
import queue
import select
import socket
import struct
import threading
import zlib

from .server import route

NODE_PATH = "/Configurations.json"
ICON_PREFIX = "/storage/Images/PromotionalContent/"
ICON_NAMES = ("PromotionalIcon", "PloqNotes")
KEEP_ALIVE_SECONDS = 30.0

# A configuration that asks for nothing: no update pop-up, no promotion.
DEFAULT_NODE = {
    "General": {},
    "ForceUpdate": {"AppId": "", "AppVersion": "1.0", "ShouldForceUpdate": False, "ShouldShowUpdatePopup": False},
    "PromotionalPopup": {"ShouldShowPopup": False, "PopupVersion": 0},
    "Ratings": {"Content": {}, "Flow": {"Custom": 1, "Default": 1}},
    "Support": {"Email": "support@example.com"},
}

_DROP = object()


class RemoteNode:
    """The node's value and the open streams; guarded by one lock."""

    def __init__(self):
        self.lock = threading.Lock()
        self.value = json.loads(json.dumps(DEFAULT_NODE))
        self.streams = []   # one queue per open stream
        self.connections = 0

    def apply(self, kind, path, data):
        with self.lock:
            if kind == "put":
                self.value = _put(self.value, _keys(path), data)
            elif kind == "patch":
                for key, child in data.items():
                    self.value = _put(self.value, _keys(path) + _keys(key), child)

    def broadcast(self, item):
        with self.lock:
            for q in self.streams:
                q.put(item)


def _keys(path):
    return [k for k in path.split("/") if k]


def _put(node, keys, data):
    """The node with `data` at `keys` (None deletes); objects are copied on the way."""
    if not keys:
        return data
    tree = dict(node) if isinstance(node, dict) else (
        {str(i): v for i, v in enumerate(node)} if isinstance(node, list) else {})
    child = _put(tree.get(keys[0]), keys[1:], data)
    if child is None:
        tree.pop(keys[0], None)
    else:
        tree[keys[0]] = child
    return tree


def node_of(state):
    with state.lock:
        if not hasattr(state, "remote_node"):
            state.remote_node = RemoteNode()
        return state.remote_node


def sse(event, data):
    return ("event: %s\ndata: %s\n\n" % (event, json.dumps(data, ensure_ascii=False, separators=(",", ":")))).encode()


def _client_gone(sock):
    try:
        readable, _, _ = select.select([sock], [], [], 0)
        return bool(readable) and sock.recv(1, socket.MSG_PEEK) == b""
    except OSError:
        return True


@route("GET", NODE_PATH)
def configuration_stream(ex):
    node = node_of(ex.state)
    q = queue.Queue()
    with node.lock:
        node.streams.append(q)
        node.connections += 1
        first = sse("put", {"path": "/", "data": node.value})
    try:
        ex.start_chunked(200, "text/event-stream")
        ex.write_chunk(first)
        idle = 0.0
        while True:
            try:
                item = q.get(timeout=0.25)
            except queue.Empty:
                idle += 0.25
                if _client_gone(ex.handler.connection):
                    return
                if idle >= KEEP_ALIVE_SECONDS:
                    idle = 0.0
                    ex.write_chunk(sse("keep-alive", None))
                continue
            if item is _DROP:
                ex.drop()
                return
            ex.write_chunk(item)
            if item.startswith(b"event: cancel\n"):
                ex.end_chunked()
                return
    finally:
        with node.lock:
            if q in node.streams:
                node.streams.remove(q)


@route("POST", "/control/remoteconfig/event")
def push_event(ex):
    """Body: {"event": "put"|"patch"|"keep-alive"|"cancel"|"auth_revoked", "path": "/", "data": ...}."""
    spec = ex.json_body()
    kind = spec.get("event") if spec else None
    if kind not in ("put", "patch", "keep-alive", "cancel", "auth_revoked"):
        ex.send_whole(400, "event must be put, patch, keep-alive, cancel or auth_revoked")
        return
    node = node_of(ex.state)
    if kind in ("put", "patch"):
        path = spec.get("path", "/")
        data = spec.get("data")
        if not isinstance(path, str) or (kind == "patch" and not isinstance(data, dict)):
            ex.send_whole(400, "path must be a text; a patch's data an object")
            return
        node.apply(kind, path, data)
        node.broadcast(sse(kind, {"path": path, "data": data}))
    elif kind == "keep-alive":
        node.broadcast(sse("keep-alive", None))
    elif kind == "cancel":
        node.broadcast(sse("cancel", spec.get("data", "Permission denied")))
    else:
        node.broadcast(sse("auth_revoked", spec.get("data", "credential is no longer valid")))
    ex.send_json(200, {"ok": True})


@route("POST", "/control/remoteconfig/drop")
def drop_streams(ex):
    """Cuts every open stream, as a failing network would."""
    node_of(ex.state).broadcast(_DROP)
    ex.send_json(200, {"ok": True})


@route("GET", "/control/remoteconfig")
def node_status(ex):
    node = node_of(ex.state)
    with node.lock:
        status = {"value": node.value, "streams": len(node.streams), "connections": node.connections}
    ex.send_json(200, status)


def _png(side=160):
    """A rounded square in a blue-to-violet gradient with a white note sheet."""
    radius = side * 0.22
    rows = []
    for y in range(side):
        row = bytearray([0])
        for x in range(side):
            # Outside the rounded corners: transparent.
            cx = min(max(x + 0.5, radius), side - radius)
            cy = min(max(y + 0.5, radius), side - radius)
            inside = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2
            if not inside:
                row += b"\0\0\0\0"
                continue
            t = (x + y) / (2.0 * side)
            r, g, b = int(59 + (139 - 59) * t), int(130 + (92 - 130) * t), int(246 + (246 - 246) * t)
            sheet = side * 0.3 <= x < side * 0.7 and side * 0.24 <= y < side * 0.76
            line = sheet and side * 0.36 <= x < side * 0.64 and int((y - side * 0.34) / (side * 0.09)) % 2 == 0 \
                and side * 0.34 <= y < side * 0.68 and (y - side * 0.34) % (side * 0.09) < side * 0.035
            if line:
                r, g, b = 139, 150, 246
            elif sheet:
                r, g, b = 255, 255, 255
            row += bytes((r, g, b, 255))
        rows.append(bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


_ICON = None


def _icon_route(ex):
    global _ICON
    if _ICON is None:
        _ICON = _png()
    ex.send_whole(200, _ICON, "image/png")


for _name in ICON_NAMES:
    route("GET", ICON_PREFIX + _name + ".png")(_icon_route)
