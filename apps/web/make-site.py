#!/usr/bin/env python3
"""Writes the web site: only the files the page needs, in one folder that a web server can
serve as it is. The large files get their content's hash in their names (so a server may let
browsers keep them for good); every file that compresses gets .gz and .br copies beside it.

make-site.py --build BUILD_DIR --source APP_DIR --assets ASSETS_DIR --out SITE_DIR
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import sys

try:
    import brotli
except ImportError:  # the .br copies need Debian's python3-brotli
    sys.exit("make-site: no brotli module for " + sys.executable + " (apt-get install python3-brotli)")

# Built files whose names carry their hash: key in the page's table -> file of the build.
HASHED = {"js": "corvela.js", "wasm": "corvela.wasm", "data": "corvela.data",
          "font": "DejaVuSans.woff2"}
# The page's own small files, under their own names (browsers ask whether they changed).
PLAIN = ["manifest.webmanifest", "icon.svg"]
COMPRESSED_KINDS = (".html", ".js", ".wasm", ".data", ".webmanifest", ".svg", ".json", ".txt")
# Answered by the site itself, never from a cache: whether the page's own site is reachable.
ONLINE_FILE = "online.txt"


def digest(data):
    return hashlib.sha256(data).hexdigest()[:10]


def hashed_name(name, data):
    stem, dot, ext = name.rpartition(".")
    return f"{stem}.{digest(data)}.{ext}"


def write(out, name, data, files):
    path = os.path.join(out, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    files[name] = data
    if name.endswith(COMPRESSED_KINDS):
        # mtime=0: the same input gives the same bytes, so their ETags stay.
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        if len(packed) < len(data):
            with open(path + ".gz", "wb") as f:
                f.write(packed)
        packed = brotli.compress(data, quality=11)
        if len(packed) < len(data):
            with open(path + ".br", "wb") as f:
                f.write(packed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    staging = args.out + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    os.makedirs(staging)
    files = {}

    table = {}
    for key, name in HASHED.items():
        with open(os.path.join(args.build, name), "rb") as f:
            data = f.read()
        site_name = hashed_name(name, data)
        write(staging, site_name, data, files)
        table[key] = {"name": name, "url": site_name, "size": len(data)}

    for name in PLAIN:
        with open(os.path.join(args.source, name), "rb") as f:
            write(staging, name, f.read(), files)

    sounds = sorted(n for n in os.listdir(os.path.join(args.assets, "sounds")) if n.endswith(".ogg"))
    for name in sounds:
        with open(os.path.join(args.assets, "sounds", name), "rb") as f:
            write(staging, "assets/sounds/" + name, f.read(), files)

    # The online check reads the marker of the game's settings among the file's first characters.
    with open(os.path.join(args.assets, "settings.json"), encoding="utf-8") as f:
        settings = json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))
    marker = settings.get("onlineCheck", {}).get("marker", "")
    write(staging, ONLINE_FILE, (marker + "\n").encode(), files)

    with open(os.path.join(args.source, "index.html"), encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(args.assets, "sprites", "logo.svg"), encoding="utf-8") as f:
        logo = f.read().strip()
    # The version names the cache of the service worker: any change of any file is a new one.
    version = digest("\n".join(f"{n} {digest(d)}" for n, d in sorted(files.items())).encode()
                     + page.encode() + logo.encode())
    site = {"version": version, "files": table, "online": ONLINE_FILE}
    page = page.replace("{{site}}", json.dumps(site, separators=(",", ":")))
    page = page.replace("{{logo}}", logo)
    page = page.replace("{{font}}", table["font"]["url"])
    if "{{" in page:
        sys.exit("make-site: a placeholder of index.html is left: " + page[page.index("{{"):][:40])
    write(staging, "index.html", page.encode(), files)

    with open(os.path.join(args.source, "service-worker.js"), encoding="utf-8") as f:
        worker = f.read()
    kept = ["./"] + sorted(n for n in files if n not in ("index.html", ONLINE_FILE))
    worker = worker.replace("{{version}}", version).replace("{{files}}", json.dumps(kept))
    write(staging, "service-worker.js", worker.encode(), files)

    shutil.rmtree(args.out, ignore_errors=True)
    os.rename(staging, args.out)


if __name__ == "__main__":
    main()
