"""POST /api/gemini/ourlocaldeveoplomenturl: the text path.

Opens the envelope strictly, checks the stamp and the request's shape, logs
the opened request, then answers: title and summary requests with one whole
text, everything else with a streamed answer.
"""
import base64
import binascii
import json
import re
import time

from . import answers
from .sealing import EnvelopeError, check_stamp, open_envelope
from .server import route

TEXT_PATH = "/api/gemini/ourlocaldeveoplomenturl"
REQUEST_KEYS = {"prompt", "systemPrompt", "model", "image", "file", "isWebSearchEnabled", "chatHistory",
                "ts", "rid"}
MARKER = re.compile(r"#standin:([a-z]+)(?:=(\S+))?")
LONG_DEFAULT = 300_000


def check_text_request(inner):
    """The shape of a text request; raises EnvelopeError with the first problem."""
    unknown = set(inner) - REQUEST_KEYS
    if unknown:
        raise EnvelopeError(f"unknown keys {sorted(unknown)}")
    for name in ("prompt", "systemPrompt", "model"):
        if not isinstance(inner.get(name), str):
            raise EnvelopeError(f"{name}: must be a text")
    if not isinstance(inner.get("isWebSearchEnabled"), bool):
        raise EnvelopeError("isWebSearchEnabled: must be a JSON boolean")
    for name in ("image", "file"):
        if name in inner:
            value = inner[name]
            if not isinstance(value, str) or not value:
                raise EnvelopeError(f"{name}: present but not base64 text (absent ones are left out)")
            try:
                base64.b64decode(value, validate=True)
            except (binascii.Error, ValueError):
                raise EnvelopeError(f"{name}: not base64") from None
    history = inner.get("chatHistory")
    if not isinstance(history, list):
        raise EnvelopeError("chatHistory: must be a list (also when empty)")
    for item in history:
        if not isinstance(item, dict) or set(item) != {"role", "parts"}:
            raise EnvelopeError("chatHistory: each entry has exactly role and parts")
        if item["role"] not in ("user", "model"):
            raise EnvelopeError("chatHistory: role must be user or model")
        if not isinstance(item["parts"], list):
            raise EnvelopeError("chatHistory: parts must be a list")
        for part in item["parts"]:
            if not isinstance(part, dict) or set(part) != {"text"} or not isinstance(part["text"], str):
                raise EnvelopeError("chatHistory: each part is {\"text\": text}")


def parse_markers(prompt):
    """Faults written into the question, e.g. '#standin:status=500 #standin:body=boom'."""
    fault = {}
    for name, value in MARKER.findall(prompt):
        if name == "status":
            fault["status"] = int(value or 500)
        elif name == "body":
            fault["body"] = value
        elif name == "drop":
            fault["dropAfter"] = int(value or 0)
        elif name == "cut":
            fault["cutMidChunk"] = int(value or 0)
        elif name == "slowhead":
            fault["headDelay"] = float(value or 2)
        elif name == "empty":
            fault["empty"] = True
        elif name == "long":
            fault["long"] = int(value or LONG_DEFAULT)
        elif name in ("raw", "framed"):
            fault["streamMode"] = name
        elif name == "piece":
            fault["pieceSize"] = int(value)
        elif name == "delay":
            fault["pieceDelay"] = float(value)
    return fault


def split_pieces(text, mode, size):
    size = max(1, int(size))
    if mode == "raw":
        # Raw pieces are cut by bytes: a UTF-8 character may straddle two pieces.
        data = text.encode("utf-8")
        return [data[i:i + size] for i in range(0, len(data), size)]
    return [text[i:i + size] for i in range(0, len(text), size)]


def frame(piece):
    # Proper server-sent-event framing: one "data:" line per line of the piece.
    return ("".join(f"data: {line}\n" for line in piece.split("\n")) + "\n").encode("utf-8")


def stream(ex, text, fault):
    state = ex.state
    mode = fault.get("streamMode") or state.option("streamMode")
    size = fault.get("pieceSize") or state.option("pieceSize")
    delay = fault.get("pieceDelay", state.option("pieceDelay"))
    drop_after = fault.get("dropAfter")
    cut_after = fault.get("cutMidChunk")
    ex.start_chunked(200, "text/event-stream; charset=utf-8" if mode == "framed" else "text/plain; charset=utf-8")
    for index, piece in enumerate(split_pieces(text, mode, size)):
        data = frame(piece) if mode == "framed" else piece
        if drop_after is not None and index >= drop_after:
            ex.drop()
            return
        if cut_after is not None and index >= cut_after:
            ex.cut_mid_chunk(data)
            return
        ex.write_chunk(data)
        if delay:
            time.sleep(delay)
    if drop_after is not None or cut_after is not None:
        ex.drop()
        return
    if mode == "framed":
        ex.write_chunk(b"data: [DONE]\n\n")
    ex.end_chunked()


def reply(ex, kind, inner, fault):
    head_delay = fault.get("headDelay", 0)
    if "redirect" in fault:
        ex.redirect(fault["redirect"])
        return
    if "status" in fault:
        ex.send_whole(int(fault["status"]), fault.get("body", "boom"), head_delay=head_delay)
        return
    if fault.get("empty"):
        ex.send_whole(200, b"", head_delay=head_delay)
        return
    if "answer" in fault:
        text = fault["answer"]
    elif "long" in fault:
        text = answers.long_answer(int(fault["long"]))
    elif kind == "title":
        text = answers.title_for(inner["prompt"])
    elif kind == "summary":
        text = answers.summary_for(inner["prompt"])
    else:
        text = answers.answer_for(inner["prompt"])
    if kind in ("title", "summary"):
        ex.send_whole(200, text, head_delay=head_delay)
        return
    if head_delay:
        time.sleep(head_delay)
    stream(ex, text, fault)


@route("POST", TEXT_PATH)
def text_path(ex):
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
        check_text_request(inner)
        if not ex.state.remember_rid(rid):
            raise EnvelopeError(f"rid: {rid} was seen before")
    except EnvelopeError as error:
        ex.send_whole(400, f"bad request: {error}")
        return

    system = inner["systemPrompt"]
    kind = {"title-generator": "title", "summary-generator": "summary"}.get(system, "chat")
    ex.state.log_opened({"route": kind, "path": ex.path, "headers": ex.headers, "request": inner,
                         "innerBytes": len(inner_bytes)})
    fault = ex.state.take_fault(kind)
    if kind == "chat":
        fault = {**parse_markers(inner["prompt"]), **fault}
    reply(ex, kind, inner, fault)
