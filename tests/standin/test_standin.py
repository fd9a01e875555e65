#!/usr/bin/python3
"""Self-checks of the stand-in backend: strict opening, stamps, routes, faults."""
import http.client
import json
import os
import socket
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from backend import answers, control, storage, textpath, updates  # noqa: E402,F401
from backend.sealing import Keys, seal  # noqa: E402
from backend.server import Server, State  # noqa: E402

CONFIG = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "config.json")))
TEXT = "/api/gemini/ourlocaldeveoplomenturl"


def request(prompt="hello", system="s", **extra):
    return dict({"prompt": prompt, "systemPrompt": system, "model": "m", "isWebSearchEnabled": False,
                 "chatHistory": []}, **extra)


class StandInTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.log = os.path.join(cls.tmp.name, "log.jsonl")
        state = State(Keys(CONFIG), cls.log, 120, {"streamMode": "raw", "pieceSize": 5, "pieceDelay": 0,
                                                   "modelsVariant": "valid"})
        cls.server = Server(("127.0.0.1", 0), state, quiet=True)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.port = cls.server.server_address[1]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.tmp.cleanup()

    def setUp(self):
        self.call("POST", "/control/reset")

    def call(self, method, path, body=None, content_type="application/json"):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        headers = {"Content-Type": content_type} if body is not None else {}
        conn.request(method, path, body=body, headers=headers)
        response = conn.getresponse()
        data = response.read()
        conn.close()
        return response.status, data

    def sealed(self, req, **overrides):
        env = seal(req, CONFIG["publicKey"], CONFIG["saltLabel"].encode(), CONFIG["infoLabel"].encode())
        env.update(overrides)
        return json.dumps(env).encode()

    def test_opens_and_logs(self):
        status, body = self.call("POST", TEXT, self.sealed(request("Show me a table", image="aW1n")))
        self.assertEqual(status, 200)
        self.assertEqual(body.decode(), answers.TABLE)
        status, listed = self.call("GET", "/control/requests")
        entry = json.loads(listed)[0]
        self.assertEqual(entry["route"], "chat")
        self.assertEqual(entry["request"]["image"], "aW1n")
        with open(self.log, encoding="utf-8") as f:
            self.assertEqual(json.loads(f.readlines()[-1])["request"]["rid"], entry["request"]["rid"])

    def test_refuses(self):
        good = json.loads(self.sealed(request()))
        cases = {
            "extra key": json.dumps(dict(good, extra="x")).encode(),
            "missing key": json.dumps({k: v for k, v in good.items() if k != "tag"}).encode(),
            "non-canonical base64": json.dumps(dict(good, iv=good["iv"][:-2] + "B=")).encode(),
            "short tag": json.dumps(dict(good, tag=good["tag"][:20])).encode(),
            "not JSON": b"{",
            "null image": self.sealed(request(image=None)),
            "empty image": self.sealed(request(image="")),
            "history not a list": self.sealed(request(chatHistory=None)),
            "bad role": self.sealed(request(chatHistory=[{"role": "system", "parts": []}])),
            "number for boolean": self.sealed(request(isWebSearchEnabled=0)),
            "unknown key": self.sealed(request(temperature=1)),
        }
        for name, body in cases.items():
            with self.subTest(name):
                self.assertEqual(self.call("POST", TEXT, body)[0], 400)
        self.assertEqual(self.call("POST", TEXT, self.sealed(request()), "text/plain")[0], 400)
        status, listed = self.call("GET", "/control/requests")
        self.assertEqual(json.loads(listed), [])

    def test_stamp_rules(self):
        body = self.sealed(request())
        self.assertEqual(self.call("POST", TEXT, body)[0], 200)
        self.assertEqual(self.call("POST", TEXT, body)[0], 400)  # replay
        stamps = {
            "stale": {"ts": int(time.time()) - 3600},
            "future": {"ts": int(time.time()) + 3600},
            "fractional": {"ts": time.time()},
            "text ts": {"ts": str(int(time.time()))},
            "lower-case rid": {"rid": "5b1e3c58-1c2b-4d0e-9a51-2f0d3e9b7a10"},
            "not a UUID": {"rid": "ABC"},
        }
        for name, stamp in stamps.items():
            with self.subTest(name):
                body = json.dumps(seal(request(), CONFIG["publicKey"], CONFIG["saltLabel"].encode(),
                                       CONFIG["infoLabel"].encode(), **stamp)).encode()
                self.assertEqual(self.call("POST", TEXT, body)[0], 400)

    def test_title_summary_and_framing(self):
        self.assertEqual(self.call("POST", TEXT, self.sealed(request("an equation", "title-generator"))),
                         (200, b"Quadratic Formula Help"))
        status, body = self.call("POST", TEXT, self.sealed(request("x", "summary-generator")))
        self.assertEqual(status, 200)
        self.call("POST", "/control/fault", json.dumps({"answer": "Hello world", "streamMode": "framed",
                                                        "pieceSize": 6}).encode())
        status, body = self.call("POST", TEXT, self.sealed(request()))
        self.assertEqual(body, b"data: Hello \n\ndata: world\n\ndata: [DONE]\n\n")

    def test_markers_and_queued_faults(self):
        self.assertEqual(self.call("POST", TEXT, self.sealed(request("#standin:status=503 #standin:body=busy"))),
                         (503, b"busy"))
        self.call("POST", "/control/fault", json.dumps({"route": "title", "status": 500}).encode())
        self.assertEqual(self.call("POST", TEXT, self.sealed(request("x", "title-generator"))), (500, b"boom"))
        self.assertEqual(self.call("POST", TEXT, self.sealed(request("x", "title-generator")))[0], 200)
        started = time.time()
        self.assertEqual(self.call("POST", TEXT, self.sealed(request("#standin:slowhead=0.3 #standin:empty"))),
                         (200, b""))
        self.assertGreaterEqual(time.time() - started, 0.3)
        status, body = self.call("POST", TEXT, self.sealed(request("#standin:long=50000")))
        self.assertEqual(len(body.decode()), 50000)

    def test_cut_mid_chunk_and_redirect(self):
        # Raw bytes, so the cut shows: two whole chunks, then a chunk whose
        # announced size is larger than what follows, then the end.
        self.call("POST", "/control/fault", json.dumps({"answer": "abcdefghij", "pieceSize": 4,
                                                        "cutMidChunk": 2}).encode())
        body = self.sealed(request())
        sock = socket.create_connection(("127.0.0.1", self.port), timeout=10)
        sock.sendall(b"POST %s HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                     b"Content-Length: %d\r\n\r\n%s" % (TEXT.encode(), len(body), body))
        received = b""
        while True:
            data = sock.recv(65536)
            if not data:
                break
            received += data
        sock.close()
        self.assertTrue(received.endswith(b"\r\n\r\n4\r\nabcd\r\n4\r\nefgh\r\n2\r\ni"), received)

        self.call("POST", "/control/fault", json.dumps({"route": "models", "redirect": "/elsewhere"}).encode())
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        conn.request("GET", storage.MODELS_PATH)
        response = conn.getresponse()
        response.read()
        self.assertEqual((response.status, response.getheader("Location")), (307, "/elsewhere"))
        conn.close()

    def test_demo_answers_are_rich_markdown(self):
        tour = answers.answer_for("anything at all")
        for needle in ("\n# ", "\n## ", "\n1. ", "\n   - ", "|---|", "```javascript", "```python", "$e^{i\\pi}",
                       "\n$$"):
            self.assertIn(needle, "\n" + tour)

    def test_model_variants(self):
        status, body = self.call("GET", storage.MODELS_PATH)
        self.assertEqual(status, 200)
        self.assertTrue(all("modelId" in m for m in json.loads(body)["models"]))
        self.assertEqual(self.call("GET", storage.MODELS_PATH + "?variant=html404")[0], 404)
        self.call("POST", "/control/options", json.dumps({"modelsVariant": "empty"}).encode())
        self.assertEqual(json.loads(self.call("GET", storage.MODELS_PATH)[1]), {"models": []})
        self.call("POST", "/control/options", json.dumps({"modelsVariant": "valid"}).encode())
        status, body = self.call("GET", storage.MODELS_PATH + "?variant=missing-optional")
        self.assertTrue(all(set(m) == {"displayName", "modelId"} for m in json.loads(body)["models"]))

    def test_release_archive_is_served_signed(self):
        import base64
        import re
        from cryptography.hazmat.primitives import serialization
        archive = os.path.join(self.tmp.name, "ploq-3.2.1.tar.xz")
        with open(archive, "wb") as f:
            f.write(os.urandom(3000))
        status, body = self.call("POST", "/control/updates",
                                 json.dumps({"mode": "release", "archive": archive}).encode())
        self.assertEqual(status, 200, body)
        self.assertEqual(json.loads(body)["version"], "3.2.1")
        feed = self.call("GET", updates.FEED_PATH)[1].decode()
        self.assertIn("<ploq:version>3.2.1</ploq:version>", feed)
        url = re.search(r'url="http://[^/]+([^"]+)"', feed).group(1).replace("&amp;", "&")
        signature = base64.b64decode(re.search(r'ploq:edSignature="([^"]+)"', feed).group(1))
        self.assertIn('length="3000"', feed)
        status, served = self.call("GET", url)
        self.assertEqual(served, open(archive, "rb").read())
        with open(os.path.join(updates.KEY_DIR, "update-test-public.pem"), "rb") as f:
            serialization.load_pem_public_key(f.read()).verify(signature, served)  # raises when wrong
        for bad in ({"mode": "release", "archive": os.path.join(self.tmp.name, "missing.tar.xz")},
                    {"mode": "release", "archive": os.path.join(self.tmp.name, "log.jsonl")},
                    {"mode": "release"}):
            self.assertEqual(self.call("POST", "/control/updates", json.dumps(bad).encode())[0], 400, bad)


if __name__ == "__main__":
    unittest.main()
