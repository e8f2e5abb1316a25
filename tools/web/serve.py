#!/usr/bin/env python3
"""Serves the browser build (a folder of static files) on this machine only:
    tools/web/serve.py [--port N] [--dir build-web]
Any static web server can host build-web/; this one only makes sure the program's .wasm goes out as
application/wasm, which browsers need to compile it while it downloads, and that nothing is cached
between builds. Prints the address, then serves until stopped (Ctrl+C)."""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free port")
    parser.add_argument("--dir", default="build-web")
    parser.add_argument("--quiet", action="store_true", help="no line for every request")
    options = parser.parse_args()
    handler = functools.partial(Handler, directory=options.dir)
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        server.verbose = not options.quiet
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
