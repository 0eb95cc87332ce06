"""What the content build has to say about its sources, each remark tied to a file and line."""

from contextlib import contextmanager
from typing import NamedTuple


class Where(NamedTuple):
    path: str
    line: int = 0

    def __str__(self):
        return f"{self.path}:{self.line}" if self.line else self.path


class ContentError(Exception):
    """A source is wrong. Raise it with the reason alone inside `Problems.at`, which knows the place."""

    def __init__(self, reason, where=None):
        super().__init__(reason)
        self.where = where


class Problems:
    """Errors stop the build, flaws fail only the check, and gaps fail only the strict check."""

    def __init__(self):
        self.errors, self.flaws, self.gaps = [], [], []

    def error(self, where, reason):
        self._note(self.errors, where, reason)

    def flaw(self, where, reason):
        self._note(self.flaws, where, reason)

    def gap(self, where, reason):
        self._note(self.gaps, where, reason)

    @contextmanager
    def at(self, where, subject=""):
        """Records a ContentError raised in the block and carries on, so one run shows every mistake."""
        try:
            yield
        except ContentError as error:
            self.error(error.where or where, f"{subject}: {error}" if subject else error)

    @staticmethod
    def _note(notes, where, reason):
        note = f"{where}: {reason}"
        if note not in notes:
            notes.append(note)
