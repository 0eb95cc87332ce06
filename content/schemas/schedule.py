"""The year's calendar as it is shown to the player; the month report shows a month's first two rows."""

from _links import Icon
from _script import Month
from schema import *

TABLE = Table(
    "yearScheduleData.txt",
    Note("kind"),
    Id(),
    Text("name"),
    Month("month"),
    Icon("icon", "schedule_icons", column="kind"),
    Const(0),
    Int("hour", low=0, high=23),
    Const(0),
)
