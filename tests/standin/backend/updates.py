"""The update feed: an RSS appcast and signed .tar.xz archives.

POST /control/updates {"mode": MODE, "version": "9.0.0", "filler": 0} chooses
what the feed offers next (default: mode "none", an empty feed):

  newer            a signed archive of a newer version
  informationOnly  the same, marked <ploq:informationOnly/>
  tampered         a signed archive with one byte changed after signing
  unsigned         no signature attribute
  otherKey         signed with a key the app does not trust
  wrongLength      the enclosure's length one byte too large
  httpEnclosure    the archive offered over plain http from another host
  dotdot           an entry "ploq-V/../escaped"
  absolute         an entry with an absolute path
  escapingLink     a link ploq-V/bin/out -> ../../.. and a file written through it
  device           a character device entry
  huge             an entry declaring more than 1 GiB
  downgrade        a signed archive of version 0.9
  none             an item-less feed
  release          a real release archive: "archive" names a ploq-V.tar.xz
                   made by scripts/package; it is signed with the test key
                   and offered as version V (or "version")

"filler" adds that many bytes of incompressible data (benchmarks). The reply
names the archive's length. GET /download/appcast.xml serves the feed, GET
/download/update.tar.xz?id=N the archive. The archives are signed with
keys/update-test-private.pem (its public half: keys/update-test-public.pem).
"""
import base64
import io
import os
import tarfile
import threading
import lzma
from xml.sax.saxutils import quoteattr

from cryptography.hazmat.primitives import serialization

from .server import route

KEY_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "keys")
FEED_PATH = "/download/appcast.xml"
ARCHIVE_PATH = "/download/update.tar.xz"
MODES = ("newer", "informationOnly", "tampered", "unsigned", "otherKey", "wrongLength", "httpEnclosure",
         "dotdot", "absolute", "escapingLink", "device", "huge", "downgrade", "none", "release")

TEST_PROGRAM = b"""#!/bin/sh
# Stands in for the app in update archives: records how it was started.
if [ -n "$PLOQ_UPDATE_MARKER" ]; then
    printf '%s\\n' "$@" > "$PLOQ_UPDATE_MARKER.tmp" && mv "$PLOQ_UPDATE_MARKER.tmp" "$PLOQ_UPDATE_MARKER"
fi
"""

_lock = threading.Lock()
_feed = {"mode": "none"}
_archives = {}  # id -> bytes


def _key(name):
    with open(os.path.join(KEY_DIR, name), "rb") as f:
        return serialization.load_pem_private_key(f.read(), password=None)


def _add(tar, name, data=b"", mode=0o644, kind=tarfile.REGTYPE, link=""):
    info = tarfile.TarInfo(name)
    info.type = kind
    info.mode = mode
    info.mtime = 1700000000
    if kind == tarfile.REGTYPE:
        info.size = len(data)
        tar.addfile(info, io.BytesIO(data))
    else:
        info.linkname = link
        tar.addfile(info)


def build_archive(version, mode, filler=0):
    """The .tar.xz bytes of one release, made unsafe as the mode asks."""
    top = f"ploq-{version}"
    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.PAX_FORMAT) as tar:
        _add(tar, top, kind=tarfile.DIRTYPE, mode=0o755)
        _add(tar, f"{top}/bin", kind=tarfile.DIRTYPE, mode=0o755)
        _add(tar, f"{top}/bin/ploq", TEST_PROGRAM, mode=0o755)
        _add(tar, f"{top}/VERSION", version.encode() + b"\n")
        if filler:
            _add(tar, f"{top}/share/filler.bin", os.urandom(filler))
        if mode == "dotdot":
            _add(tar, f"{top}/../escaped", b"out\n")
        elif mode == "absolute":
            _add(tar, f"/{top}-absolute/escaped", b"out\n")
        elif mode == "escapingLink":
            _add(tar, f"{top}/bin/out", kind=tarfile.SYMTYPE, link="../../..")
            _add(tar, f"{top}/bin/out/escaped", b"out\n")
        elif mode == "device":
            _add(tar, f"{top}/dev-null", kind=tarfile.CHRTYPE)
        members_end = tar.offset
    data = raw.getvalue()
    if mode == "huge":
        # A header that declares 1.1 GiB; the data never comes.
        info = tarfile.TarInfo(f"{top}/huge.bin")
        info.size = 1100 * 1024 * 1024
        data = data[:members_end] + info.tobuf(format=tarfile.PAX_FORMAT) + b"\0" * 4096
    return lzma.compress(data, preset=0 if filler else 6)


def sign(data, key_file):
    return base64.b64encode(_key(key_file).sign(data)).decode("ascii")


@route("POST", "/control/updates")
def set_feed(ex):
    spec = ex.json_body()
    if spec is None or spec.get("mode", "none") not in MODES:
        ex.send_whole(400, f"mode must be one of {', '.join(MODES)}")
        return
    mode = spec.get("mode", "none")
    release = None
    if mode == "release":
        path = str(spec.get("archive", ""))
        name = os.path.basename(path)
        if not (name.startswith("ploq-") and name.endswith(".tar.xz")) or not os.path.isfile(path):
            ex.send_whole(400, "archive must name an existing ploq-<version>.tar.xz")
            return
        with open(path, "rb") as f:
            release = f.read()
        spec.setdefault("version", name[len("ploq-"):-len(".tar.xz")])
    version = "0.9" if mode == "downgrade" else str(spec.get("version", "9.0.0"))
    entry = {"mode": mode, "version": version, "displayVersion": spec.get("displayVersion", version)}
    length = 0
    if mode != "none":
        data = release if release is not None else build_archive(version, mode, int(spec.get("filler", 0)))
        length = len(data)
        if mode != "unsigned":
            entry["signature"] = sign(data, "update-other-private.pem" if mode == "otherKey"
                                      else "update-test-private.pem")
        if mode == "tampered":
            middle = len(data) // 2
            data = data[:middle] + bytes([data[middle] ^ 0x01]) + data[middle + 1:]
        entry["length"] = length + 1 if mode == "wrongLength" else length
        with _lock:
            archive_id = len(_archives) + 1
            _archives[archive_id] = data
        entry["id"] = archive_id
    with _lock:
        _feed.clear()
        _feed.update(entry)
    ex.send_json(200, {"ok": True, "feed": FEED_PATH, "length": length, "version": version})


@route("GET", FEED_PATH)
def appcast(ex):
    with _lock:
        entry = dict(_feed)
    host = ex.headers.get("host", "127.0.0.1")
    items = ""
    if entry["mode"] != "none":
        base = "http://updates.example" if entry["mode"] == "httpEnclosure" else f"http://{host}"
        url = f"{base}{ARCHIVE_PATH}?id={entry['id']}"
        signature = f' ploq:edSignature="{entry["signature"]}"' if "signature" in entry else ""
        info = "<ploq:informationOnly/>" if entry["mode"] == "informationOnly" else ""
        items = (f"<item><title>Ploq {entry['displayVersion']}</title>"
                 f"<ploq:version>{entry['version']}</ploq:version>"
                 f"<ploq:displayVersion>{entry['displayVersion']}</ploq:displayVersion>{info}"
                 f"<enclosure url={quoteattr(url)} length=\"{entry['length']}\" "
                 f"type=\"application/x-xz\"{signature}/></item>")
    body = ('<?xml version="1.0" encoding="utf-8"?>\n'
            '<rss version="2.0" xmlns:ploq="https://ploq.app/xml/appcast-1"><channel>'
            f'<title>Ploq</title>{items}</channel></rss>\n')
    ex.send_whole(200, body, "application/rss+xml; charset=utf-8")


@route("GET", ARCHIVE_PATH)
def archive(ex):
    try:
        archive_id = int(ex.query.get("id", "0"))
    except ValueError:
        archive_id = 0
    with _lock:
        data = _archives.get(archive_id)
    if data is None:
        ex.send_whole(404, "no such archive")
        return
    ex.send_whole(200, data, "application/x-xz")
