"""Reads content/events/*.events into rows of the tables event, talk, news and event_message.

docs/events.md describes the language.
"""

import functools
import re

import _wording as wording
from _links import FIXED_EVENTS
from schema import ContentError
from sources import Row, read_lines, unknown

HEADER = re.compile(r"event (?:(\d+) )?(\w+)(?: \((.*)\))?")
SPOKEN = re.compile(r"(\w+)((?: \w+)*): (.*)")
FIRST_OWN_ID = max(FIXED_EVENTS.values()) + 1
PAGE_BREAK = "\\t"

# (kind, index). The game puts the character that the caller names into a talk of kind 0 and index -1.
SPEAKERS = {"manager": (0, 0), "speaker": (0, -1), "captain": (2, 0), "merchant": (3, 0), "principal": (4, 0)}
MESSAGE_MOODS = {"happy": 0, "unhappy": 1}


class Book:
    """Every event, and the texts written inside them, as rows by table."""

    def __init__(self, content):
        self.rows = {"event": [], "talk": [], "news": [], "event_message": []}
        self._problems = content.problems
        for path in sorted((content.folder / "events").glob("*.events")):
            self._event = None
            for where, line in read_lines(content.root, path):
                self._where = where
                with self._problems.at(where):
                    self._read(line)

    def _read(self, line):
        if not line.startswith(" "):
            return self._begin_event(line.strip())
        line = line.strip()
        if self._event is None:
            raise ContentError('comes before the first "event"')
        if line.startswith("#"):
            return None
        if spoken := SPOKEN.fullmatch(line):
            return self._read_text(spoken[1], spoken[2].strip(), spoken[3])
        if line == "once":
            self._event["repeats"] = "once"
        elif line.startswith("when "):
            self._event["when"] = line.removeprefix("when ")
        else:
            self._add_command(line)

    def _begin_event(self, line):
        self._arguments, self._open = [], None
        self._event = Row({}, self._where)  # Takes the lines of an event whose header is wrong.
        header = HEADER.fullmatch(line)
        if not header:
            raise ContentError('must read "event [NUMBER] KEY [(ARGUMENT, ...)]", or be indented')
        number, key, arguments = header.groups(default="")
        self._arguments = arguments.replace(",", " ").split()
        for name in self._arguments:
            if name not in wording.ARGUMENT_WIDTHS:
                raise ContentError(unknown("argument", name, wording.ARGUMENT_WIDTHS))
        if not number and key not in FIXED_EVENTS:
            raise ContentError(unknown("fixed event", key, FIXED_EVENTS) + "; any other needs a number")
        if number and int(number) < FIRST_OWN_ID:
            raise ContentError(f"numbers below {FIRST_OWN_ID} are kept for the code's events")
        self._event.update(key=key, id=number or FIXED_EVENTS[key], arguments=" ".join(self._arguments))
        self.rows["event"].append(self._event)

    def _add_command(self, command):
        self._event["script"] += command + ";"
        self._open = None

    def _read_text(self, who, manner, text):
        texts = [part.strip() for part in text.split("|")]
        if len(texts) != 2 or not all(texts):
            raise ContentError('needs the Japanese, a "|" and the English')
        if who in MESSAGE_MOODS:
            cells = self._page(texts, wording.MESSAGE_BOX)
            self._add_row("event_message", "message {}", cells, mood=who)
        elif who == "news":
            self._add_headline(texts)
        elif who == "body":
            self._add_paragraph(texts)
        else:
            self._add_talk_page(who, manner, self._page(texts, wording.TALK_BOX))

    def _add_talk_page(self, who, manner, page):
        if self._open and self._open[0] == (who, manner):
            return self._extend(page, PAGE_BREAK)
        if who == "rival":
            row = self._add_row("talk", "talk_team {} " + manner, page, kind=0, index=-1)
        elif who in SPEAKERS:
            kind, index = SPEAKERS[who]
            row = self._add_row("talk", "talk {}", page, kind=kind, index=index, mood=manner)
        else:
            raise ContentError(unknown("speaker", who, [*SPEAKERS, *MESSAGE_MOODS, "rival", "news", "body"]))
        self._open = (who, manner), row

    def _add_headline(self, texts):
        self._check_fit(texts, wording.HEADLINE_BOX)
        japanese, english = map(wording.marked_up, texts)
        self._open = "news", self._add_row("news", "news {}", ("", ""), title_ja=japanese, title_en=english)

    def _add_paragraph(self, texts):
        if not self._open or self._open[0] != "news":
            raise ContentError('a "body" must follow its "news"')
        self._extend([wording.marked_up(text, self._arguments) for text in texts], wording.BREAK)

    def _page(self, texts, box):
        self._check_fit(texts, box)
        texts = wording.broken_at_clauses(texts[0], box), texts[1]
        # The game wraps a text with arguments knowing how long they are, and keeps marks off a line's start.
        arguments = wording.ARGUMENT.search(texts[0])
        fits = not wording.overflow(texts, box)
        if not arguments and fits and wording.badly_broken(texts[0], box.letters[0]):
            lines = " / ".join(wording.japanese_lines(texts[0], box.letters[0]))
            reason = "the Japanese starts a line with a closing mark or leaves one letter alone"
            self._problems.flaw(self._where, f"{reason}: {lines}")
        return [wording.marked_up(text, self._arguments) for text in texts]

    def _check_fit(self, texts, box):
        if reason := wording.overflow(texts, box):
            self._problems.flaw(self._where, reason)

    def _add_row(self, table, command, texts, **cells):
        key = f"{self._event['key']}_{len(self.rows[table])}"
        row = Row({"key": key, "text_ja": texts[0], "text_en": texts[1], **cells}, self._where)
        self.rows[table].append(row)
        self._add_command(command.format(key))
        return row

    def _extend(self, texts, separator):
        row = self._open[1]
        for column, text in zip(("text_ja", "text_en"), texts):
            row[column] += separator + text if row[column] else text


_read_book = functools.lru_cache(maxsize=1)(Book)


def written_in_events(table):
    """The `generate` function of one of the four tables."""
    return lambda content: _read_book(content).rows[table]
