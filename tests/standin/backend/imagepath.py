"""POST /api/image/runware/ourlocaldeveoplomenturl: the image path, and
GET /standin/image.png: the generated picture it points to.

The image path opens the envelope strictly, checks the six fields of the image
request, logs the opened request (route "image") and answers with one image
address on this server; the address serves a PNG of the requested size.

Faults, queued with POST /control/fault:
  route "image":     status + body (that status, text body), answer (200 with
                     this exact body), noImage (200 with an empty "data"),
                     stall (seconds before the head), cut (close without a
                     reply), imageURL (this address instead), imageWidth and
                     imageHeight (serve this size instead of the requested one)
  route "imagefile": status + body (that status, an HTML page unless
                     contentType says otherwise), contentType, bytes (a body of
                     this many bytes of junk, announced by Content-Length),
                     stall, cut, notImage (image/png type, body not a picture)
"""
import json
import struct
import threading
import uuid
import zlib

from .sealing import EnvelopeError, check_stamp, open_envelope
from .server import route

IMAGE_PATH = "/api/image/runware/ourlocaldeveoplomenturl"
IMAGE_FILE = "/standin/image.png"
REQUEST_KEYS = {"model", "positivePrompt", "width", "height", "steps", "CFGScale", "ts", "rid"}
MAX_SIDE = 4096

_png_cache = {}
_png_lock = threading.Lock()


def _is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def check_image_request(inner):
    """The six fields of an image request; raises EnvelopeError with the first problem."""
    keys = set(inner)
    if keys != REQUEST_KEYS:
        missing, unknown = sorted(REQUEST_KEYS - keys), sorted(keys - REQUEST_KEYS)
        raise EnvelopeError(f"image request keys: missing {missing}, unknown {unknown}")
    if not isinstance(inner["model"], str) or not inner["model"]:
        raise EnvelopeError("model: must be a non-empty text")
    prompt = inner["positivePrompt"]
    if not isinstance(prompt, str) or not prompt or prompt != prompt.strip():
        raise EnvelopeError("positivePrompt: must be a non-empty text without outer white space")
    for name in ("width", "height"):
        if not _is_int(inner[name]) or not 64 <= inner[name] <= MAX_SIDE:
            raise EnvelopeError(f"{name}: must be an integer from 64 to {MAX_SIDE}")
    if not _is_int(inner["steps"]) or inner["steps"] < 1:
        raise EnvelopeError("steps: must be a positive integer")
    if not isinstance(inner["CFGScale"], (int, float)) or isinstance(inner["CFGScale"], bool):
        raise EnvelopeError("CFGScale: must be a number")


def make_png(width, height):
    """A gradient PNG of the given size (kept, since large ones take a moment)."""
    with _png_lock:
        cached = _png_cache.get((width, height))
    if cached:
        return cached
    red = bytes(x * 255 // max(1, width - 1) for x in range(width))
    blue = bytes(255 - v for v in red)
    raw = bytearray()
    row = bytearray(3 * width)
    row[0::3] = red
    row[2::3] = blue
    for y in range(height):
        row[1::3] = bytes([y * 255 // max(1, height - 1)]) * width
        raw += b"\x00" + row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))
    with _png_lock:
        _png_cache[(width, height)] = png
    return png


@route("POST", IMAGE_PATH)
def image_path(ex):
    if not ex.headers.get("content-type", "").lower().startswith("application/json"):
        ex.send_whole(400, "bad request: Content-Type must be application/json")
        return
    try:
        inner_bytes = open_envelope(ex.body, ex.state.keys)
        try:
            inner = json.loads(inner_bytes.decode("utf-8"))
        except (UnicodeDecodeError, ValueError):
            raise EnvelopeError("inner request is not JSON") from None
        if not isinstance(inner, dict):
            raise EnvelopeError("inner request is not a JSON object")
        rid = check_stamp(inner, ex.state.ts_window)
        check_image_request(inner)
        if not ex.state.remember_rid(rid):
            raise EnvelopeError(f"rid: {rid} was seen before")
    except EnvelopeError as error:
        ex.send_whole(400, f"bad request: {error}")
        return

    ex.state.log_opened({"route": "image", "path": ex.path, "headers": ex.headers, "request": inner,
                         "innerBytes": len(inner_bytes), "epk": json.loads(ex.body)["epk"]})
    fault = ex.state.take_fault("image")
    if fault.get("cut"):
        _cut_reply(ex)
        return
    head_delay = float(fault.get("stall", 0))
    if "status" in fault:
        ex.send_whole(int(fault["status"]), fault.get("body", "boom"), head_delay=head_delay)
        return
    if "answer" in fault:
        ex.send_whole(200, fault["answer"], "application/json", head_delay=head_delay)
        return
    if fault.get("noImage"):
        ex.send_json(200, {"data": []})
        return
    width = int(fault.get("imageWidth", inner["width"]))
    height = int(fault.get("imageHeight", inner["height"]))
    image_id = str(uuid.uuid4())
    host = ex.headers.get("host", "127.0.0.1")
    address = fault.get("imageURL", f"http://{host}{IMAGE_FILE}?id={image_id}&w={width}&h={height}")
    reply = {"data": [{"taskUUID": str(uuid.uuid4()), "imageUUID": image_id, "imageURL": address,
                       "seed": 1234, "cost": 0.0013}]}
    ex.send_whole(200, json.dumps(reply), "application/json", head_delay=head_delay)


@route("GET", IMAGE_FILE)
def image_file(ex):
    fault = ex.state.take_fault("imagefile")
    if fault.get("cut"):
        ex.drop()
        return
    head_delay = float(fault.get("stall", 0))
    if "status" in fault:
        body = fault.get("body", "<html><body><h1>Not here</h1></body></html>")
        ex.send_whole(int(fault["status"]), body, fault.get("contentType", "text/html; charset=utf-8"),
                      head_delay=head_delay)
        return
    if "bytes" in fault:
        _send_junk(ex, int(fault["bytes"]), fault.get("contentType", "image/png"))
        return
    if fault.get("notImage"):
        ex.send_whole(200, b"\x89PNG not really a picture", "image/png", head_delay=head_delay)
        return
    try:
        width = max(1, min(MAX_SIDE, int(ex.query.get("w", "64"))))
        height = max(1, min(MAX_SIDE, int(ex.query.get("h", "64"))))
    except ValueError:
        ex.send_whole(400, "bad request: w and h must be integers")
        return
    content_type = fault.get("contentType", "image/png")
    ex.send_whole(200, make_png(width, height), content_type, head_delay=head_delay)


def _cut_reply(ex):
    """Starts a reply and closes the connection halfway through its body: a
    connection lost while the answer arrives (a client does not resend it)."""
    ex.status = 200
    h = ex.handler
    h.send_response(200)
    h.send_header("Content-Type", "application/json")
    h.send_header("Content-Length", "200")
    h.end_headers()
    h.wfile.write(b'{"data": [')
    ex.drop()


def _send_junk(ex, size, content_type):
    ex.status = 200
    h = ex.handler
    h.send_response(200)
    h.send_header("Content-Type", content_type)
    h.send_header("Content-Length", str(size))
    h.end_headers()
    block = b"\0" * (1 << 20)
    sent = 0
    while sent < size:
        part = block[:min(len(block), size - sent)]
        h.wfile.write(part)
        sent += len(part)
    h.wfile.flush()
