"""Opening (and, for hand-made requests, making) sealed envelopes.

Envelope: {"epk", "iv", "tag", "data"}, each standard base64 with padding.
X25519 with the sender's one-time key, HKDF-SHA256 (salt and info labels from
the config) to 32 bytes, AES-256-GCM with a 12-byte nonce, no associated data.
"""
import base64
import binascii
import json
import os
import re
import time
import uuid

from cryptography.exceptions import InvalidTag
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric.x25519 import X25519PrivateKey, X25519PublicKey
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.hkdf import HKDF

ENVELOPE_KEYS = {"epk", "iv", "tag", "data"}
FIELD_CHARS = {"epk": 44, "iv": 16, "tag": 24}
FIELD_BYTES = {"epk": 32, "iv": 12, "tag": 16}
RID_PATTERN = re.compile(r"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
CURVE_P = 2 ** 255 - 19


class EnvelopeError(Exception):
    """Anything wrong with a sealed body; the text is sent back with a 400."""


class Keys:
    def __init__(self, config):
        self.private_key = X25519PrivateKey.from_private_bytes(strict_b64(config["privateKey"], "privateKey"))
        self.public_b64 = config["publicKey"]
        derived = self.private_key.public_key().public_bytes(
            serialization.Encoding.Raw, serialization.PublicFormat.Raw)
        if base64.b64encode(derived).decode() != self.public_b64:
            raise ValueError("config: publicKey does not belong to privateKey")
        self.salt = config["saltLabel"].encode("utf-8")
        self.info = config["infoLabel"].encode("utf-8")
        if len(self.salt) != 11 or len(self.info) != 14:
            raise ValueError("config: saltLabel must be 11 and infoLabel 14 characters")


def strict_b64(text, name):
    """Standard alphabet, '=' padding, no line breaks, canonical form only."""
    if not isinstance(text, str):
        raise EnvelopeError(f"{name}: not a text")
    try:
        raw = base64.b64decode(text.encode("ascii"), validate=True)
    except (binascii.Error, UnicodeEncodeError, ValueError):
        raise EnvelopeError(f"{name}: not base64") from None
    if base64.b64encode(raw).decode("ascii") != text:
        raise EnvelopeError(f"{name}: not canonical base64")
    return raw


def derive_key(shared, keys):
    return HKDF(algorithm=hashes.SHA256(), length=32, salt=keys.salt, info=keys.info).derive(shared)


def open_envelope(body, keys):
    """Returns the inner JSON bytes of a sealed body or raises EnvelopeError."""
    try:
        envelope = json.loads(body.decode("utf-8"))
    except (UnicodeDecodeError, ValueError):
        raise EnvelopeError("body is not JSON") from None
    if not isinstance(envelope, dict):
        raise EnvelopeError("body is not a JSON object")
    if set(envelope.keys()) != ENVELOPE_KEYS:
        raise EnvelopeError(f"envelope keys must be exactly {sorted(ENVELOPE_KEYS)}, got {sorted(envelope.keys())}")
    raw = {}
    for name in ("epk", "iv", "tag", "data"):
        value = envelope[name]
        if name in FIELD_CHARS and (not isinstance(value, str) or len(value) != FIELD_CHARS[name]):
            raise EnvelopeError(f"{name}: must be {FIELD_CHARS[name]} characters")
        raw[name] = strict_b64(value, name)
        if name in FIELD_BYTES and len(raw[name]) != FIELD_BYTES[name]:
            raise EnvelopeError(f"{name}: must decode to {FIELD_BYTES[name]} bytes")
    if not raw["data"]:
        raise EnvelopeError("data: empty")
    # A one-time public key is a canonical u-coordinate (below p).
    if int.from_bytes(raw["epk"], "little") >= CURVE_P:
        raise EnvelopeError("epk: not a canonical X25519 key")
    try:
        shared = keys.private_key.exchange(X25519PublicKey.from_public_bytes(raw["epk"]))
    except ValueError:
        raise EnvelopeError("epk: key agreement failed") from None
    key = derive_key(shared, keys)
    try:
        return AESGCM(key).decrypt(raw["iv"], raw["data"] + raw["tag"], None)
    except InvalidTag:
        raise EnvelopeError("tag check failed") from None


def check_stamp(inner, ts_window, now=None):
    """The inner request's "ts" near now and "rid" an upper-case UUID."""
    ts = inner.get("ts")
    if not isinstance(ts, int) or isinstance(ts, bool):
        raise EnvelopeError("ts: must be a JSON integer")
    now = time.time() if now is None else now
    if abs(now - ts) > ts_window:
        raise EnvelopeError(f"ts: {ts} is not near now ({int(now)})")
    rid = inner.get("rid")
    if not isinstance(rid, str) or not RID_PATTERN.match(rid):
        raise EnvelopeError("rid: must be an upper-case UUID")
    return rid


def seal(request, public_b64, salt, info, ts=None, rid=None):
    """Seals a request dict the way the app does; for hand-made requests and self-checks.
    `ts` and `rid` replace the stamp (to make stale or malformed ones)."""
    inner = dict(request)
    inner["ts"] = int(time.time()) if ts is None else ts
    inner["rid"] = str(uuid.uuid4()).upper() if rid is None else rid
    plain = json.dumps(inner, separators=(",", ":")).encode("utf-8")
    own = X25519PrivateKey.generate()
    shared = own.exchange(X25519PublicKey.from_public_bytes(base64.b64decode(public_b64)))
    key = HKDF(algorithm=hashes.SHA256(), length=32, salt=salt, info=info).derive(shared)
    nonce = os.urandom(12)
    sealed = AESGCM(key).encrypt(nonce, plain, None)
    epk = own.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)
    b64 = lambda b: base64.b64encode(b).decode("ascii")
    return {"epk": b64(epk), "iv": b64(nonce), "tag": b64(sealed[-16:]), "data": b64(sealed[:-16])}
