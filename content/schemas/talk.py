"""What one speaker says in one talk window, written in content/events/."""

from _events import written_in_events
from schema import *

MOODS = {
    "cheer": 0x1,
    "dash": 0x2,
    "cry": 0x4,
    "run": 0x8,
    "study": 0x10,
    "glad": 0x400,
    "sad": 0x800,
    "surprised": 0x1000,
    "clap": 0x100000,
    "applause": 0x40000000,
    "thumbs_up": -0x80000000,
}
NO_FOLLOW_UP = -1

TABLE = Table(
    "talk.txt",
    Int("kind"),
    Int("index"),
    Flags("mood", MOODS),
    Const(NO_FOLLOW_UP),
    Text("text", tabs=True),
    separator="|",
    generate=written_in_events("talk"),
)
