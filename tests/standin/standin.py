#!/usr/bin/python3
"""Ploq's stand-in backend. See README.md beside this file for flags, routes and faults."""
import argparse
import json
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from backend import control, imagepath, storage, textpath, updates  # noqa: E402,F401  (routes register on import)
from backend.sealing import Keys  # noqa: E402
from backend.server import Server, State  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description="Ploq stand-in backend")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--config", required=True, help="JSON with privateKey, publicKey, saltLabel, infoLabel")
    parser.add_argument("--port-file", help="written with the bound port once listening")
    parser.add_argument("--log", help="JSON-lines file, one line per opened sealed request")
    parser.add_argument("--ts-window", type=float, default=120.0, help="allowed distance of ts from now, seconds")
    parser.add_argument("--stream-mode", choices=("raw", "framed"), default="raw")
    parser.add_argument("--piece-size", type=int, default=12, help="characters (framed) or bytes (raw) per piece")
    parser.add_argument("--piece-delay", type=float, default=0.02, help="seconds between pieces")
    parser.add_argument("--quiet", action="store_true", help="no access lines on stderr")
    args = parser.parse_args()

    with open(args.config, encoding="utf-8") as f:
        keys = Keys(json.load(f))
    state = State(keys, args.log, args.ts_window, {
        "streamMode": args.stream_mode, "pieceSize": args.piece_size, "pieceDelay": args.piece_delay,
        "modelsVariant": "valid"})
    server = Server((args.host, args.port), state, args.quiet)
    port = server.server_address[1]
    if args.port_file:
        tmp = args.port_file + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(f"{port}\n")
        os.replace(tmp, args.port_file)
    sys.stderr.write(f"standin: listening on http://{args.host}:{port}\n")
    sys.stderr.flush()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        server.serve_forever(poll_interval=0.1)
    except (KeyboardInterrupt, SystemExit):
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
