"""The messages under a cheering or drooping pair of players, written in content/events/."""

from _events import MESSAGE_MOODS, written_in_events
from schema import *


def record(row, content):
    if any("&" in text for text in row.values["text"]):
        raise ContentError('the game cuts a message at "&"')
    return tuple(f"{row.values['mood']}&0&{text}" for text in row.values["text"])


class Wording(Text):
    """Checked as a text, but written as part of the record."""

    def write(self, value, english):
        return None


TABLE = Table(
    "evtmsgs.txt",
    Note("mood", Enum(values=MESSAGE_MOODS)),
    Wording("text"),
    Derived("record", record),
    separator="|",
    generate=written_in_events("event_message"),
)
