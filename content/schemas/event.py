"""The events, written in content/events/."""

from _events import written_in_events
from _links import FIXED_EVENTS
from _script import Commands, Conditions
from schema import *

TABLE = Table(
    "events.txt",
    Id(),
    Derived("name", lambda row, content: row["key"]),
    Enum("repeats", "always once", default="always"),
    Conditions("when", default="never"),
    Commands("script", default=None),
    Note("arguments"),
    required=FIXED_EVENTS,
    generate=written_in_events("event"),
    sparse=True,
)
