#!/usr/bin/env python3
"""Serves the web build (build/web) on localhost: python3 cmake/web/serve.py FOLDER PORT."""
import functools
import http.server
import mimetypes
import sys

mimetypes.add_type("application/wasm", ".wasm")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        # A rebuilt page is always fetched again.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    print(f"Serving {folder} at http://127.0.0.1:{port}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
