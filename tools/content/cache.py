"""Results of slow steps, kept by a digest of everything that went into them.

Like ccache's, the folder is shared by all checkouts and build types, and can be deleted at any time.
"""

import hashlib
import os
import pickle
import time
from pathlib import Path

KEEP_SECONDS = 14 * 24 * 3600


def default_folder():
    shared = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "persio-content"
    return Path(os.environ.get("PERSIO_CONTENT_CACHE") or shared)


def digest(inputs):
    """Inputs are paths (whose bytes count), bytes, or anything with a stable repr."""
    total = hashlib.sha256()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item
        total.update(hashlib.sha256(data if isinstance(data, bytes) else repr(data).encode()).digest())
    return total.hexdigest()


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def get(self, key):
        """The value stored under `key`, or None."""
        try:
            value = pickle.loads((self.folder / key).read_bytes())
            os.utime(self.folder / key)
            return value
        except (OSError, EOFError, pickle.UnpicklingError):
            return None

    def put(self, key, value):
        try:
            write_atomically(self.folder / key, pickle.dumps(value))
        except OSError:
            pass  # A cache that cannot be written only makes the next build slower.

    def prune(self):
        for path in self.folder.glob("[0-9a-f]" * 64):
            try:
                if path.stat().st_mtime < time.time() - KEEP_SECONDS:
                    path.unlink()
            except OSError:
                pass  # Another build got there first.
