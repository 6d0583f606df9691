"""Writes the service worker of one release of the site: sw.js with its cache named by the
version and by what the site serves, so that a change of any served file, or a new version,
makes a new worker, which the browser installs in place of the old one.

    worker.py TEMPLATE_JS VERSION OUT_JS SERVED_FILE...
"""
import hashlib
import pathlib
import sys

template, version, target, *served = sys.argv[1:]
digest = hashlib.sha256()
for path in sorted(served, key=lambda p: pathlib.Path(p).name):
    digest.update(pathlib.Path(path).name.encode() + b"\0")
    digest.update(pathlib.Path(path).read_bytes())
worker = pathlib.Path(template).read_text()
if "@RELEASE@" not in worker:
    sys.exit("worker.py: @RELEASE@ is not in " + template)
pathlib.Path(target).write_text(worker.replace("@RELEASE@", f"{version}-{digest.hexdigest()[:16]}"))
