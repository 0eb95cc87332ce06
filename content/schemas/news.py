"""The issues of the school newsletter, written in content/events/."""

from _events import written_in_events
from schema import *

TABLE = Table(
    "news.txt", Const(0), Text("title"), Text("text"), separator="|", generate=written_in_events("news")
)
