"""GET /storage/Jsons/ChatModels.json: the model list, in several variants.

The variant comes from ?variant=NAME, else from the "modelsVariant" option
(POST /control/options), else "valid". Faults queued for the route "models"
(status, body, headDelay, empty, redirect) take precedence.
"""
import json

from .server import route

MODELS_PATH = "/storage/Jsons/ChatModels.json"

FULL = [
    {"displayName": "Gemini 2.5 Flash", "subTitle": "Fast answers for everyday questions",
     "modelId": "gemini-2.5-flash", "isNew": False},
    {"displayName": "Gemini 2.5 Pro", "subTitle": "Deeper reasoning for hard problems",
     "modelId": "gemini-2.5-pro", "isNew": True},
    {"displayName": "Gemini 2.0 Flash Lite", "subTitle": "Lightest and quickest",
     "modelId": "gemini-2.0-flash-lite", "isNew": False},
]


def variant_body(name):
    """(status, content type, body) of a variant, or None for an unknown name."""
    if name == "valid":
        return 200, "application/json", json.dumps({"models": FULL})
    if name == "missing-optional":
        models = [{k: v for k, v in m.items() if k not in ("subTitle", "isNew")} for m in FULL]
        return 200, "application/json", json.dumps({"models": models})
    if name == "missing-modelId":
        models = [dict(m) for m in FULL]
        del models[1]["modelId"]
        return 200, "application/json", json.dumps({"models": models})
    if name == "empty":
        return 200, "application/json", json.dumps({"models": []})
    if name == "malformed":
        return 200, "application/json", '{"models": [{"displayName": "Gemini'
    if name == "html404":
        return 404, "text/html; charset=utf-8", "<html><head><title>404</title></head><body>Not Found</body></html>"
    return None


VARIANTS = ("valid", "missing-optional", "missing-modelId", "empty", "malformed", "html404")


@route("GET", MODELS_PATH)
def chat_models(ex):
    fault = ex.state.take_fault("models")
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
    name = ex.query.get("variant") or fault.get("variant") or ex.state.option("modelsVariant") or "valid"
    found = variant_body(name)
    if found is None:
        ex.send_whole(400, f"unknown variant {name}; known: {', '.join(VARIANTS)}")
        return
    status, content_type, body = found
    ex.send_whole(status, body, content_type, head_delay=head_delay)
