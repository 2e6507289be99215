#!/usr/bin/env python3
"""Serves the web site folder on 127.0.0.1 as a web server should: HTTP/1.1 with keep-alive,
the precompressed .br or .gz copy the browser accepts, ETags answered with 304, and caching
for good of the files whose names carry their content's hash. Nothing outside the folder is
served. --latency and --rate make it answer as a mobile network would (the service worker's
own fetches included, which browser-side throttling misses)."""
import argparse
import hashlib
import http.server
import os
import re
import sys
import threading
import time
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".woff2": "font/woff2",
    ".ogg": "audio/ogg",
    ".json": "application/json",
    ".txt": "text/plain; charset=utf-8",
}
HASHED = re.compile(r"\.[0-9a-f]{10}\.[a-z0-9]+$")
# Asked each time by the page's online check: never kept anywhere.
NEVER_KEPT = {"online.txt"}
CHUNK = 1400


class Link:
    """One network link shared by every connection: its bytes queue one after another at the
    given rate, each answer after one round trip of latency."""

    def __init__(self, latency_ms, rate_kbit):
        self.latency = latency_ms / 1000
        self.rate = rate_kbit * 1000 / 8 if rate_kbit else 0  # bytes per second
        self.lock = threading.Lock()
        self.free_at = 0.0

    def wait_round_trip(self):
        if self.latency:
            time.sleep(self.latency)

    def send(self, out, data):
        if not self.rate:
            out.write(data)
            return
        for start in range(0, len(data), CHUNK):
            piece = data[start:start + CHUNK]
            with self.lock:
                begin = max(time.monotonic(), self.free_at)
                self.free_at = begin + len(piece) / self.rate
                done = self.free_at
            delay = done - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            out.write(piece)


class Files:
    """The folder's files with their ETags, read again when a file changes."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.known = {}

    def find(self, url_path):
        name = urllib.parse.unquote(url_path).lstrip("/")
        if name == "" or name.endswith("/"):
            name += "index.html"
        parts = name.split("/")
        if any(p in ("", ".", "..") or p.startswith(".") for p in parts):
            return None, None
        path = os.path.realpath(os.path.join(self.root, *parts))
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None, None
        return name, path

    def read(self, path):
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self.lock:
            found = self.known.get(path)
            if found and found[0] == key:
                return found[1], found[2]
        with open(path, "rb") as f:
            data = f.read()
        tag = hashlib.sha256(data).hexdigest()[:16]
        with self.lock:
            self.known[path] = (key, data, tag)
        return data, tag


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "corvela-serve"

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body):
        files = self.server.files
        link = self.server.link
        url_path = urllib.parse.urlsplit(self.path).path
        name, path = files.find(url_path)
        link.wait_round_trip()
        if path is None:
            self.plain(404, b"not found\n", body)
            return
        accepted = {part.split(";")[0].strip() for part in
                    self.headers.get("Accept-Encoding", "").split(",")}
        encoding = None
        compressible = os.path.isfile(path + ".gz") or os.path.isfile(path + ".br")
        for wanted, suffix in (("br", ".br"), ("gzip", ".gz")):
            if wanted in accepted and os.path.isfile(path + suffix):
                encoding, path = wanted, path + suffix
                break
        data, tag = files.read(path)
        etag = f'"{tag}"'
        base = os.path.basename(name)
        if base in NEVER_KEPT:
            cache = "no-store"
        elif HASHED.search(base):
            cache = "public, max-age=31536000, immutable"
        else:
            cache = "no-cache"
        matches = [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        status = 304 if etag in matches and cache != "no-store" else 200
        self.send_response(status)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1],
                                                   "application/octet-stream"))
        self.send_header("Cache-Control", cache)
        self.send_header("ETag", etag)
        if compressible:
            self.send_header("Vary", "Accept-Encoding")
        if encoding and status == 200:
            self.send_header("Content-Encoding", encoding)
        if status == 200:
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.flush()
        sent = 0
        if status == 200 and body:
            link.send(self.wfile, data)
            sent = len(data)
        self.server.note(self.command, url_path, status, sent, encoding)

    def plain(self, status, text, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(text)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        if body:
            self.wfile.write(text)
        self.server.note(self.command, self.path, status, len(text) if body else 0, None)

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, files, link, log):
        super().__init__(address, Handler)
        self.files = files
        self.link = link
        self.log = log
        self.log_lock = threading.Lock()

    def handle_error(self, request, client_address):
        if isinstance(sys.exc_info()[1], ConnectionError):
            return  # a browser that closed its connection, as browsers do
        super().handle_error(request, client_address)

    def note(self, method, path, status, sent, encoding):
        if not self.log:
            return
        with self.log_lock:
            print(f"request {method} {path} {status} {sent} {encoding or 'identity'}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the site folder (build/web/site)")
    parser.add_argument("--port", type=int, default=8014, help="0 picks a free port")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--latency", type=float, default=0, help="round trip in ms")
    parser.add_argument("--rate", type=float, default=0, help="kbit/s, shared (0: no limit)")
    parser.add_argument("--log", action="store_true",
                        help="one line per answer: method, path, status, bytes, encoding")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve-web: no index.html in {args.folder}")
    server = Server((args.bind, args.port), Files(args.folder), Link(args.latency, args.rate),
                    args.log)
    print(f"serving {args.folder} on http://{args.bind}:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
