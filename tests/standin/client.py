#!/usr/bin/python3
"""Sends one hand-made sealed request to a running stand-in (or a real backend) and prints the answer.

  /usr/bin/python3 tests/standin/client.py --base http://127.0.0.1:PORT "Show me some math"
"""
import argparse
import http.client
import json
import os
import sys
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from backend.sealing import seal  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="send one sealed text request")
    parser.add_argument("--base", required=True, help="backend base URL, e.g. http://127.0.0.1:8080")
    parser.add_argument("--config", default=os.path.join(here, "config.json"))
    parser.add_argument("--system-prompt", default="You are a helpful AI assistant.\n")
    parser.add_argument("--model", default="gemini-2.5-flash")
    parser.add_argument("prompt")
    args = parser.parse_args()

    with open(args.config, encoding="utf-8") as f:
        config = json.load(f)
    request = {"prompt": args.prompt, "systemPrompt": args.system_prompt, "model": args.model,
               "isWebSearchEnabled": False, "chatHistory": []}
    envelope = seal(request, config["publicKey"], config["saltLabel"].encode(), config["infoLabel"].encode())
    req = urllib.request.Request(args.base.rstrip("/") + "/api/gemini/ourlocaldeveoplomenturl",
                                 data=json.dumps(envelope).encode(), method="POST",
                                 headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(req) as response:
            print(f"HTTP {response.status}", file=sys.stderr)
            while True:
                piece = response.read1(4096)
                if not piece:
                    break
                sys.stdout.write(piece.decode("utf-8", "replace"))
                sys.stdout.flush()
    except http.client.IncompleteRead:
        print("\n(connection dropped)", file=sys.stderr)
        return 1
    except urllib.error.HTTPError as error:
        print(f"HTTP {error.code}: {error.read().decode('utf-8', 'replace')}", file=sys.stderr)
        return 1
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
