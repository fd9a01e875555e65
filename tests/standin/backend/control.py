"""Control endpoints for tests: faults on demand, options, and what was received."""
from .server import route

ROUTE_NAMES = ("chat", "title", "summary", "models", "image", "imagefile")
OPTION_NAMES = ("streamMode", "pieceSize", "pieceDelay", "modelsVariant")


@route("POST", "/control/fault")
def push_fault(ex):
    """Body: {"route": "chat", "count": 1, <fault fields>}; queues the fault for the next requests."""
    spec = ex.json_body()
    if spec is None:
        ex.send_whole(400, "body must be a JSON object")
        return
    route_name = spec.pop("route", "chat")
    count = int(spec.pop("count", 1))
    if route_name not in ROUTE_NAMES:
        ex.send_whole(400, f"route must be one of {', '.join(ROUTE_NAMES)}")
        return
    ex.state.push_fault(route_name, spec, count)
    ex.send_json(200, {"ok": True})


@route("POST", "/control/options")
def set_options(ex):
    """Body: any of streamMode ("raw"/"framed"), pieceSize, pieceDelay, modelsVariant; kept until changed."""
    values = ex.json_body()
    if values is None or set(values) - set(OPTION_NAMES):
        ex.send_whole(400, f"body must be a JSON object with keys among {', '.join(OPTION_NAMES)}")
        return
    if values.get("streamMode", "raw") not in ("raw", "framed"):
        ex.send_whole(400, "streamMode must be raw or framed")
        return
    ex.state.set_options(values)
    ex.send_json(200, {"ok": True})


@route("POST", "/control/reset")
def reset(ex):
    """Forgets queued faults and the received-request lists (seen request ids stay)."""
    ex.state.reset()
    ex.send_json(200, {"ok": True})


@route("GET", "/control/requests")
def opened_requests(ex):
    with ex.state.lock:
        entries = list(ex.state.opened)
    ex.send_json(200, entries)


@route("GET", "/control/access")
def access_log(ex):
    with ex.state.lock:
        entries = list(ex.state.access)
    ex.send_json(200, entries)
